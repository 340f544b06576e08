#pragma once

namespace cacao {

// The player's pointer and touches for the current frame, filled by the window's event
// backend or by a scripted source (tests, headless runs) before the frame runs.
class Input {
 public:
  static Input& Current();
  // Called by the engine at the start of every frame.
  void BeginFrame();
};

}  // namespace cacao
