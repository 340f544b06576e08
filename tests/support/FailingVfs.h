#pragma once
#include <sqlite3.h>

namespace cacao {

// Stands between SQLite and the real file system while it lives and, when told, answers every file
// write, truncate and sync with "disk full". Tests run as root, where a read-only folder does not stop
// writes; this gives the store the same answer a full or read-only disk would.
class FailingVfs {
 public:
  FailingVfs();
  ~FailingVfs();
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;
  void FailWrites(bool fail);
  int failedCalls() const;
};

}  // namespace cacao
