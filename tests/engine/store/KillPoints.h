#pragma once

namespace cacao {

// A kill point at every disk call that changes what the folder holds: each file write, truncate,
// sync, open and delete SQLite makes, and each rename, link, unlink, remove and mkdir of the game's
// own file handling. Armed with n, the process kills itself (SIGKILL) just before the n-th such
// call, as a crash or a task manager would; disarmed, every call goes through as usual.
class KillPoints {
 public:
  KillPoints();  // stands between SQLite and the file system while it lives
  ~KillPoints();
  KillPoints(const KillPoints&) = delete;
  KillPoints& operator=(const KillPoints&) = delete;
  static void Arm(int n);
  static void Disarm();
};

}  // namespace cacao
