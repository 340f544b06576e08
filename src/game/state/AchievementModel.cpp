/*
 * Turns the sheet's text into a list of achievements, resolving each row's kind name and numbering
 * its tier once, at construction; lookups then scan that list.
 */
#include "game/state/AchievementModel.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/state/TableText.h"

namespace cacao {

AchievementModel::AchievementModel() : AchievementModel(Resources::LoadText("Doc/Achievement")) {}

AchievementModel::AchievementModel(const std::optional<std::string>& text) {
  if (!text) return;
  AchievementList list;
  for (const std::string& problem : TableText::Fill("achievements", *text, list)) {
    Log::Error("Doc/Achievement: ", problem);
  }
  std::map<AchievementKinds::Kind, int> tiers;
  for (AchievementVO& row : list.achievements) {
    const std::optional<AchievementKinds::Kind> kind = AchievementKinds::Parse(row.kind);
    if (!kind) {
      Log::Error("Doc/Achievement: ", row.id, " counts \"", row.kind, "\", which is no kind of the game");
      continue;
    }
    // The row is moved out, so its kind had to be parsed first. A new map entry starts at 0 and is
    // raised before use: rows BoxesPacked, CocoaPicked, BoxesPacked get tiers 1, 1, 2.
    achievements_.push_back({std::move(row), *kind, ++tiers[*kind]});
  }
}

const AchievementModel::Achievement* AchievementModel::Find(std::string_view id) const {
  for (const Achievement& a : achievements_) {
    if (a.row.id == id) return &a;
  }
  return nullptr;
}

}  // namespace cacao
