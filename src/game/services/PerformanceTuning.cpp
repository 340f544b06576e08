/*
 * Judges by memory whether to draw smaller and computes that size.
 */
#include "game/services/PerformanceTuning.h"

namespace cacao {

std::optional<PerformanceTuning::Lowered> PerformanceTuning::ForMemory(int memoryMB, int width, int height) {
  if (memoryMB <= 0 || memoryMB >= kEnoughMemoryMB) return std::nullopt;
  const float factor = width > 1000 ? 0.8f : 0.85f;
  // Both sides take the factor chosen by width: 1920x1080 becomes 1536x864.
  return Lowered{static_cast<int>(static_cast<float>(width) * factor),
                 static_cast<int>(static_cast<float>(height) * factor)};
}

}  // namespace cacao
