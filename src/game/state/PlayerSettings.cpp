/*
 * Keeps the player's settings in the settings store and passes them on to audio, interface text
 * and number formatting. A setter writes and saves the value first and then puts it to work, while
 * getters read the store afresh and check what they find. No copy is held here, so the store is
 * the single source, and Apply can repeat the whole hand-over at any time.
 */
#include "game/state/PlayerSettings.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/state/StoreKeys.h"

namespace cacao {

namespace {
constexpr int kDefaultTextSize = PlayerSettings::kTextSizes[0];
constexpr int kOff = 0;
constexpr int kOn = 1;

SettingsStore& TheStore() { return Engine::Current().store(); }

// Serves volumes and text size alike, as 100 means unchanged for both: 125 becomes 1.25.
float Fraction(int percent) { return static_cast<float>(percent) / static_cast<float>(PlayerSettings::kFullVolume); }

int ClampPercent(int percent) { return std::clamp(percent, 0, PlayerSettings::kFullVolume); }

void Unusable(std::string_view key, int stored, int fallback) {
  Log::Warning("the saved setting ", key, " was out of range (", stored, "); it counts as ", fallback);
}
}  // namespace

int PlayerSettings::ReadChoice(std::string_view key, std::initializer_list<int> allowed, int fallback) {
  // A key that was never saved is normal and gives the fallback quietly; only a stored value that
  // fails the check is logged.
  if (!TheStore().HasKey(key)) return fallback;
  const int stored = TheStore().GetInt(key, fallback);
  if (std::find(allowed.begin(), allowed.end(), stored) != allowed.end()) return stored;
  Unusable(key, stored, fallback);
  return fallback;
}

int PlayerSettings::ReadInRange(std::string_view key, int low, int high, int fallback) {
  if (!TheStore().HasKey(key)) return fallback;
  const int stored = TheStore().GetInt(key, fallback);
  if (stored >= low && stored <= high) return stored;
  Unusable(key, stored, fallback);
  return fallback;
}

void PlayerSettings::Store(std::string_view key, int value) {
  TheStore().SetInt(key, value);
  // Saved with every change, so a setting does not wait for a later save.
  TheStore().Save();
}

int PlayerSettings::MusicVolume() { return ReadInRange(StoreKeys::MusicVolume, 0, kFullVolume, kFullVolume); }

void PlayerSettings::SetMusicVolume(int percent) {
  Store(StoreKeys::MusicVolume, ClampPercent(percent));
  // ApplyVolumes reads both volumes back from the store, so the new value must be stored before
  // this call.
  ApplyVolumes();
}

int PlayerSettings::EffectsVolume() { return ReadInRange(StoreKeys::EffectsVolume, 0, kFullVolume, kFullVolume); }

void PlayerSettings::SetEffectsVolume(int percent) {
  Store(StoreKeys::EffectsVolume, ClampPercent(percent));
  ApplyVolumes();
}

int PlayerSettings::TextSize() {
  return ReadChoice(StoreKeys::TextSize, {kTextSizes[0], kTextSizes[1], kTextSizes[2]}, kDefaultTextSize);
}

void PlayerSettings::SetTextSize(int percent) {
  // Volumes are clamped, but a size that is not in the list is ignored: nothing is stored and the
  // scale stays as it was.
  if (std::find(std::begin(kTextSizes), std::end(kTextSizes), percent) == std::end(kTextSizes)) return;
  Store(StoreKeys::TextSize, percent);
  Text::SetSizeScale(Fraction(percent));
}

bool PlayerSettings::ReducedMotion() { return ReadChoice(StoreKeys::ReducedMotion, {kOff, kOn}, kOff) == kOn; }

void PlayerSettings::SetReducedMotion(bool reduced) { Store(StoreKeys::ReducedMotion, reduced ? kOn : kOff); }

// The save holds the enumerator's number, so renumbering Notation would change the meaning of
// existing saves.
NumUtil::Notation PlayerSettings::Notation() {
  const int shortText = static_cast<int>(NumUtil::Notation::Short);
  const int scientific = static_cast<int>(NumUtil::Notation::Scientific);
  return static_cast<NumUtil::Notation>(ReadChoice(StoreKeys::NumberNotation, {shortText, scientific}, shortText));
}

void PlayerSettings::SetNotation(NumUtil::Notation notation) {
  Store(StoreKeys::NumberNotation, static_cast<int>(notation));
  NumUtil::SetNotation(notation);
}

void PlayerSettings::ApplyVolumes() {
  AudioManager* audio = AudioManager::Instance();
  // Without an audio manager the volumes stay in the store, and a later Apply hands them over.
  if (!audio) return;
  audio->SetBgMusicVolume(Fraction(MusicVolume()));
  audio->SetSoundVolume(Fraction(EffectsVolume()));
}

void PlayerSettings::Apply() {
  ApplyVolumes();
  Text::SetSizeScale(Fraction(TextSize()));
  NumUtil::SetNotation(Notation());
}

}  // namespace cacao
