#pragma once
#include <filesystem>

#include "game/state/TableCheck.h"

namespace cacao {

// Whether the localization table can carry the game: it parses, every row has an id and no
// id appears twice, every id the game asks for (the code's ids, each value sheet's Name and
// Des, the area names, the ids in the interface templates) has a row with English, every
// language is filled, and each translation has the placeholders of its English text. Each
// problem names the id and the column. The start refuses a table that fails, as it does
// for the other tables.
class LocalizationCheck {
 public:
  // `docDir` holds Localization.json and the value sheets; the templates are looked for in
  // the UI and Global folders beside it.
  static TableCheckResult Run(const std::filesystem::path& docDir);
};

}  // namespace cacao
