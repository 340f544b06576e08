#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"
#include "game/localization/LanguageCodes.h"

namespace cacao {

// One row of the localization table: an id and its text in each language. A member the
// row lacks stays absent (an absent or empty translation falls back to English).
struct LocalizationVO {
  std::optional<std::string> id;
  std::optional<std::string> English;
  std::optional<std::string> ChineseSimplified;
  std::optional<std::string> ChineseTraditional;
  std::optional<std::string> Japanese;
  std::optional<std::string> Korean;
  std::optional<std::string> German;
  std::optional<std::string> French;
  std::optional<std::string> Russian;

  void Fields(JsonFields& f) {
    f("id", id)("English", English)("ChineseSimplified", ChineseSimplified)("ChineseTraditional", ChineseTraditional);
    f("Japanese", Japanese)("Korean", Korean)("German", German)("French", French)("Russian", Russian);
  }

  const std::optional<std::string>& Column(LocalizationColumn column) const;
};

// The parsed table: {"values": [rows]}.
struct LocalListVO {
  std::vector<LocalizationVO> values;
  void Fields(JsonFields& f) { f("values", values); }
};

}  // namespace cacao
