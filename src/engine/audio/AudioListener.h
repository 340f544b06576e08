#pragma once

namespace cacao {

// The ear of the game: the master volume over every sound (0 mutes everything, which the
// settings page uses) and the global pause (held while an advertisement is on screen).
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace cacao
