#pragma once
#include "game/core/AudioManager.h"

namespace cacao {

// The sounds every pop-up page makes when it opens and when it closes.
struct PageSounds {
  static void Open() { Play("Audio/ui_open"); }
  static void Close() { Play("Audio/ui_close"); }

 private:
  static void Play(const char* sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(sound);
  }
};

}  // namespace cacao
