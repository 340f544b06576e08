/*
 * Tests the localization control against a small table: lookups by language code with their
 * fallbacks, and what a language change does to the store, the loaded rows and the listeners. Each
 * test builds the game before the table, so the table's destructor runs first and switches back to
 * the shipped assets and English while the game still exists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LocalizationFixture.h"
#include "engine/Engine.h"
#include "engine/store/SettingsStore.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// The rows hold the odd cases on purpose: an empty French column, an id used twice, a row with no
// id and a row with no English.
constexpr const char* kRows = R"([
  {"id": "greet", "English": "Hello", "ChineseSimplified": "你好", "ChineseTraditional": "你好呀", "Japanese": "こんにちは",
   "Korean": "안녕", "German": "Hallo", "French": "", "Russian": "Привет"},
  {"id": "twice", "English": "first"},
  {"English": "a row without an id"},
  {"id": "no_english", "French": "Bonjour"},
  {"id": "twice", "English": "second", "German": "zweite"}
])";

LocalizationControl& Control() { return LocalizationControl::Instance(); }

TEST(LocalizationControl, ColumnsFallBackToEnglishAndCodesShareColumns) {
  TestGame game;
  SmallTable table(kRows);
  struct Case {
    int code;
    const char* expected;
  };
  // Chinese and ChineseSimplified are separate codes that read the same column, so both expect the
  // same string.
  const Case cases[] = {
      {LanguageCodes::English, "Hello"},
      {LanguageCodes::Chinese, "你好"},
      {LanguageCodes::ChineseSimplified, "你好"},
      {LanguageCodes::ChineseTraditional, "你好呀"},
      {LanguageCodes::Japanese, "こんにちは"},
      {LanguageCodes::Korean, "안녕"},
      {LanguageCodes::German, "Hallo"},
      {LanguageCodes::Russian, "Привет"},
      {LanguageCodes::French, "Hello"},  // an empty column reads English
      {21, "Hello"},                     // Italian: no column at all
  };
  for (const Case& c : cases) {
    // The assertion stops the test on an absent value, so the next line never dereferences an
    // empty optional.
    ASSERT_TRUE(Control().GetStringByLang("greet", c.code)) << c.code;
    EXPECT_EQ(*Control().GetStringByLang("greet", c.code), c.expected) << c.code;
  }
  // The later of two rows wins; a row without English has nothing to fall back to.
  EXPECT_EQ(*Control().GetStringByLang("twice", LanguageCodes::English), "second");
  EXPECT_EQ(*Control().GetStringByLang("no_english", LanguageCodes::French), "Bonjour");
  // Neither German nor English is filled in this row, so the result is absent, not an empty
  // string.
  EXPECT_FALSE(Control().GetStringByLang("no_english", LanguageCodes::German));
  // An id that is not in the table: absent by language, empty from GetString.
  EXPECT_FALSE(Control().GetStringByLang("nope", LanguageCodes::English));
  EXPECT_EQ(Control().GetString("nope"), "");
  EXPECT_FALSE(Control().Has("a row without an id"));
}

TEST(LocalizationControl, SetLanguageStoresReloadsAndNotifiesOnlyOnAChange) {
  TestGame game;
  SmallTable table(kRows);
  std::vector<int> heard;
  // Kept in a variable because the same action is needed again to remove the listener.
  const auto listener = UIAction<int>::Lambda([&](int lang) { heard.push_back(lang); });
  Control().OnLangChanged.AddListener(listener);

  // This changes the file and clears the resource cache, but not the rows the control has already
  // loaded. Reading "Hello" after the next call therefore shows that setting the current code
  // reloads nothing.
  table.Write(R"([{"id": "greet", "English": "Hi again", "German": "Servus"}])");
  Control().SetLanguage(LanguageCodes::English);  // the current code: nothing happens
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(game.engine().store().HasKey("_LOCALIZATION_"));
  EXPECT_EQ(Control().GetString("greet"), "Hello");

  Control().SetLanguage(LanguageCodes::German);
  EXPECT_EQ(heard, std::vector<int>{LanguageCodes::German});
  EXPECT_EQ(Control().GetLanguage(), LanguageCodes::German);
  EXPECT_EQ(Control().Language(), LanguageCodes::German);
  EXPECT_EQ(Control().GetString("greet"), "Servus");  // the table was read again
  // SetLanguage saves by itself, so the value read after the restart is the one it wrote out.
  EXPECT_FALSE(game.engine().store().HasUnsavedChanges());
  game.Restart();
  EXPECT_EQ(game.engine().store().GetInt("_LOCALIZATION_"), LanguageCodes::German);
  // The lambda refers to the local vector, while the control is a singleton that outlives this
  // test. Left registered, it would write to a dead object at the next change.
  Control().OnLangChanged.RemoveListener(listener);
}

TEST(LocalizationControl, IsChineseForTheThreeChineseCodes) {
  TestGame game;
  SmallTable table(kRows);
  for (int code : {6, 10, 14, 15, 22, 23, 30, 40, 41, 99}) {
    Control().UseLanguage(code);
    EXPECT_EQ(Control().IsChinese(), code == 6 || code == 40 || code == 41) << code;
  }
}

}  // namespace
}  // namespace cacao::test
