#pragma once

namespace cacao {

// The state's figures for a headless run: the coin balance (also on the live progress line),
// the diamonds, and every area's stage and sheet's level in the closing summary. The game
// scene entry registers them once the values are loaded.
class StateReport {
 public:
  static void Register();
  static void Unregister();
};

}  // namespace cacao
