#pragma once

namespace cacao {

// What the machine the game runs on has.
class SystemInfo {
 public:
  // Physical memory in MB; a value set by SetSystemMemorySize (a test) wins.
  static int systemMemorySize();
  static void SetSystemMemorySize(int megabytes);  // 0: the machine's own again
};

}  // namespace cacao
