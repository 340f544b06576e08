// The localization table: the check over the folder, then the game's reader and lookups.
#include <cstddef>
#include <cstdint>

#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationCheck.h"
#include "game/localization/LocalizationControl.h"
#include "support/FuzzAssets.h"

// Each input overwrites Doc/Localization.json in the private asset copy, which is made at start-up
// so the first input does not pay for it. Nothing puts the shipped file back, because the next
// input replaces the whole text.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  cacao::fuzz::AssetCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cacao::fuzz::WriteAsset("Doc/Localization.json", cacao::fuzz::AsText(data, size));
  cacao::LocalizationCheck::Run(cacao::fuzz::AssetCopy() / "Doc");
  cacao::LocalizationControl& texts = cacao::LocalizationControl::Instance();
  // The control is one shared instance, so it has to read the new text before the lookups below.
  texts.ReadLangConfig();
  for (const char* id : {"", "Plantation", "Production", "Office"}) {
    texts.GetString(id);
    for (int lang = 0; lang < 8; ++lang) texts.GetStringByLang(id, lang);
  }
  return 0;
}
