#pragma once

// A kill point at every call that changes the disk (a file opened for writing, a write, a sync, a
// truncate, a copy, a rename, a link, a removal, a new folder) made by this process, SQLite's and
// the standard library's included. Armed with n, the process ends at once before its n-th such
// call (_exit with kCacaoKilledStatus: no destructor, no flush, as a kill or a power cut would);
// disarmed, every call goes through as usual. Meant for a forked child; a test program that uses
// it links cacao_kill_points (tests/CMakeLists.txt).
#define kCacaoKilledStatus 137

#ifdef __cplusplus
extern "C" {
#endif
void cacao_arm_kill_point(long at);
void cacao_disarm_kill_point(void);
// Disk calls counted since the kill point was armed.
long cacao_disk_calls(void);
#ifdef __cplusplus
}
#endif
