/*
 * Looks up interface texts by id in a fixed English table. An unknown id comes back as its own
 * text, and Format fills only the first "{0}": "ad_reward_in" with "5" gives "Reward in 5 s".
 */
#include "game/services/ServiceTexts.h"

#include <map>

namespace cacao {

std::string ServiceTexts::Get(std::string_view id) {
  static const std::map<std::string_view, std::string_view> english = {
      {"ui_game_name", "Cacao Works"}, {"ui_loading", "Loading…"},     {"ad_title", "Sponsored break"},
      {"ad_reward_in", "Reward in {0} s"}, {"ad_reward_ready", "Reward earned!"}, {"ad_close", "Close"},
      {"ad_skip", "Skip, no reward"}};
  auto found = english.find(id);
  return found == english.end() ? std::string(id) : std::string(found->second);
}

std::string ServiceTexts::Format(std::string_view id, const std::string& arg) {
  std::string text = Get(id);
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
  return text;
}

}  // namespace cacao
