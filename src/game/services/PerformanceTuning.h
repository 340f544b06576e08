#pragma once
#include <optional>

namespace cacao {

// A machine with less memory than the game's textures and buffers want at full size draws
// smaller and without multisampling: 0.8 of the size on screens wider than 1000 pixels,
// 0.85 on narrower ones, the fractions of pixels dropped.
struct PerformanceTuning {
  static constexpr int kEnoughMemoryMB = 4608;

  struct Lowered {
    int width = 0;
    int height = 0;
  };

  // The lowered size for a machine with `memoryMB` and a `width` x `height` screen, or
  // absent when it has enough memory (or reports none, when nothing can be judged).
  static std::optional<Lowered> ForMemory(int memoryMB, int width, int height);
};

}  // namespace cacao
