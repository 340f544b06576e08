/*
 * Checks how the starting language is chosen: a choice kept in the settings store comes first,
 * then the locale variables, then code 10. The first two tests pass a map-backed environment into
 * the functions, so the machine's own locale has no effect on them. The fixture test instead loads
 * a scene under the real process environment and compares both the control's language and a label
 * on the main page.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/localization/LanguageAtStart.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/pages/MainPage.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

LanguageAtStart::Environment Env(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(LanguageAtStart, TheSystemLanguageComesFromTheFirstSetLocaleVariable) {
  struct Case {
    const char* locale;
    int code;
  };
  // The region separates the two Chinese codes: CN and SG give 40, TW and HK give 41. For German
  // the language part is enough, so de_AT gives 15 just like de_DE. An encoding after the dot or a
  // modifier after the @ changes nothing, and it_IT, pt_BR, C and POSIX end at 10.
  const Case cases[] = {{"zh_CN.UTF-8", 40}, {"zh_SG", 40},       {"zh_TW.UTF-8", 41},  {"zh_HK", 41},
                        {"ja_JP.UTF-8", 22}, {"ja", 22},          {"ko_KR.eucKR", 23},  {"de_DE@euro", 15},
                        {"de_AT", 15},       {"fr_CA.UTF-8", 14}, {"ru_RU.KOI8-R", 30}, {"en_GB", 10},
                        {"C", 10},           {"POSIX", 10},       {"it_IT", 10},        {"pt_BR.UTF-8", 10}};
  for (const Case& c : cases) EXPECT_EQ(LanguageCodes::FromLocale(c.locale), c.code) << c.locale;

  EXPECT_EQ(LanguageAtStart::FromEnvironment(Env({{"LC_ALL", "ja_JP"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}})),
            22);
  // An empty LC_ALL counts as not set, so the search moves on to LC_MESSAGES, where de_DE gives
  // 15.
  EXPECT_EQ(LanguageAtStart::FromEnvironment(Env({{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}})), 15);
  EXPECT_EQ(LanguageAtStart::FromEnvironment(Env({{"LANG", "ko_KR.UTF-8"}})), 23);
  EXPECT_EQ(LanguageAtStart::FromEnvironment(Env({})), 10);
}

TEST(LanguageAtStart, TheStoredChoiceWinsOverTheSystem) {
  TestGame game;
  SettingsStore& store = game.engine().store();
  EXPECT_EQ(LanguageAtStart::Choose(store, Env({{"LANG", "ru_RU"}})), 30);
  LanguageAtStart::Keep(store, 41);
  EXPECT_EQ(LanguageAtStart::Choose(store, Env({{"LANG", "ru_RU"}})), 41);
}

// The game scene started as a player starts it, with the process's own environment.
class GameStart : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("LC_ALL");
    // Copied into a string, because a later setenv may invalidate the pointer that getenv
    // returned.
    if (old) oldLcAll_ = old;
    UISystem::Current().SetScreenSize({1080, 1920});
  }
  void TearDown() override {
    // An unset variable is kept apart from an empty one: without an old value it is removed again,
    // not set to "".
    if (oldLcAll_)
      setenv("LC_ALL", oldLcAll_->c_str(), 1);
    else
      unsetenv("LC_ALL");
    LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
  }
  static std::string DoubleLabel() {
    MainPage* page = UIManager::Instance().mainPage.get();
    Transform* label = page ? page->gameObject().transform().Find("BtnBox/DoubleBtn/DoubleLabel") : nullptr;
    Text* text = label ? label->gameObject().GetComponent<Text>() : nullptr;
    return text ? text->text : "(no label)";
  }

  std::optional<std::string> oldLcAll_;
};

TEST_F(GameStart, UsesTheSystemLanguageWithoutKeepingItAndThenTheKeptOne) {
  // Set before the game exists, so the value is in place whenever the start reads it.
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  TestGame game;
  ASSERT_TRUE(game.LoadScene(1));
  game.Frames(2);
  EXPECT_EQ(LocalizationControl::Instance().GetLanguage(), LanguageCodes::Korean);
  EXPECT_EQ(DoubleLabel(), LocalizationControl::Instance().GetStringByLang(LocalizationIds::ui_boost_x2, 23).value());
  // A detected language must stay out of the store: Choose prefers a stored value, so it would
  // hide later changes of the system's locale.
  EXPECT_FALSE(game.engine().store().HasKey(LocalizationControl::SAVE_KEY));

  LanguageAtStart::Keep(game.engine().store(), LanguageCodes::Japanese);
  game.Restart();
  // LC_ALL still names Korean here, so Japanese can only come from the kept value.
  ASSERT_TRUE(game.LoadScene(1));
  game.Frames(2);
  EXPECT_EQ(LocalizationControl::Instance().GetLanguage(), LanguageCodes::Japanese);
  EXPECT_EQ(DoubleLabel(), LocalizationControl::Instance().GetStringByLang(LocalizationIds::ui_boost_x2, 22).value());
}

}  // namespace
}  // namespace cacao::test
