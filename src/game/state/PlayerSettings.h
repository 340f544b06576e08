#pragma once
#include <initializer_list>
#include <string_view>

#include "game/state/NumUtil.h"

namespace cacao {

// The player's own settings beyond the sound switch: music and effects volumes, the text
// size, reduced motion and the number notation. Each is a whole number in the save, takes
// effect the moment it is set and again at every game-scene entry (Apply). A stored value
// outside its range (a hand-edited or damaged save) reads as the default, with a log line.
class PlayerSettings {
 public:
  static constexpr int kFullVolume = 100;
  static constexpr int kTextSizes[] = {100, 125, 150};

  // Percent, 0..100: the background tune's volume, and every effect's.
  static int MusicVolume();
  static void SetMusicVolume(int percent);
  static int EffectsVolume();
  static void SetEffectsVolume(int percent);
  // Percent of the interface texts' own size: one of kTextSizes.
  static int TextSize();
  static void SetTextSize(int percent);
  // No shaking, shorter fly-ins, pages that fade in instead of popping.
  static bool ReducedMotion();
  static void SetReducedMotion(bool reduced);
  static NumUtil::Notation Notation();
  static void SetNotation(NumUtil::Notation notation);

  // Puts every stored setting to work: the audio manager's volumes, the text size, the
  // notation (reduced motion is read where things move).
  static void Apply();

  // The stored whole number under `key` if it is one of `allowed`, else `fallback` (logged
  // when something unusable was stored).
  static int ReadChoice(std::string_view key, std::initializer_list<int> allowed, int fallback);
  // The stored whole number under `key` if it lies in [low, high], else `fallback` (logged).
  static int ReadInRange(std::string_view key, int low, int high, int fallback);
  static void Store(std::string_view key, int value);

 private:
  static void ApplyVolumes();
};

}  // namespace cacao
