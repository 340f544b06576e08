#pragma once

// Every call that changes the disk (a file opened for writing, a write, a sync, a truncate, a
// rename, a link, a removal) made by this process, SQLite's and the standard library's included,
// is counted while armed; the `at`-th one ends the process at once (_exit, as a kill would)
// before it happens. Meant for a forked child. Defined in KillPoints.c.
extern "C" void cacao_arm_kill_point(long at);
// Disk calls counted since the kill point was armed.
extern "C" long cacao_disk_calls(void);
