// The pages as a player sees them, in every language: every text the rows and the page
// write (names, descriptions, locked and max-level texts, the worth line, the switch and the
// buttons' counts) fits its box and draws with the language's font.
#include <gtest/gtest.h>

#include "UpgradesScene.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/upgrades/BuyAmount.h"

namespace cacao::test {
namespace {

TEST(UpgradePagesInEveryLanguage, EveryTextFitsAndDraws) {
  UpgradesScene scene;
  ASSERT_TRUE(FontLibrary::Current().Load());
  GameData::SetLevelValue("NumberOfTrucks", 2);  // a full row: the max-level text
  BuyAmount::Choose(BuyAmount::kTen);            // the buttons' counts show
  for (const LanguageCode& language : LanguageCodes::All()) {
    LocalizationControl::Instance().UseLanguage(language.code);
    for (const char* area : {"Plantation", "Production", "Office"}) {
      scene.Open(area);
      UpgradePage* page = scene.Page();
      ASSERT_NE(page, nullptr);
      page->advancedBtn->gameObject().SetActive(true);  // both looks of the advance
      UISystem::Current().Layout();
      std::vector<Text*> texts;
      page->gameObject().GetComponentsInChildren(texts, false);
      for (Text* text : texts) {
        EXPECT_TRUE(text->fitsRect()) << language.name << " " << area << " " << text->gameObject().name() << " \""
                                      << text->text << "\"";
        EXPECT_EQ(text->layout().missingGlyphCount(), 0) << language.name << " \"" << text->text << "\"";
      }
      UIManager::Instance().PopPanel();
      scene.game.Frames(1);
    }
  }
  LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
}

}  // namespace
}  // namespace cacao::test
