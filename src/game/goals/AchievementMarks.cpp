/*
 * Stores each achievement's mark as a string in the game's settings store under a prefix plus its
 * id; the key's presence alone means reached, whatever text it holds.
 */
#include "game/goals/AchievementMarks.h"

#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/StoreKeys.h"

namespace cacao {

std::string AchievementMarks::Key(std::string_view id) { return std::string(StoreKeys::Achieved) + std::string(id); }

std::optional<std::string> AchievementMarks::ReachedAt(std::string_view id) {
  SettingsStore& store = GameData::Store();
  const std::string key = Key(id);
  if (!store.HasKey(key)) return std::nullopt;
  return store.GetString(key);
}

void AchievementMarks::Mark(std::string_view id, std::string_view when) {
  GameData::Store().SetString(Key(id), std::string(when));
}

}  // namespace cacao
