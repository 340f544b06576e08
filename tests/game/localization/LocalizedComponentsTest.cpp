/*
 * Tests the text and image components that follow the current language. The fixture puts elements
 * under one canvas, runs a frame so that the components start, and then changes the language
 * through the control, whose listeners update the elements at once. That is why most checks come
 * straight after SetLanguage with no frame in between. The cases also cover placeholders, missing
 * ids, fitting the rectangle and components that are gone.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/localization/LocalizationImage.h"
#include "game/localization/LocalizationText.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// The German text of "params" swaps the two placeholders and leaves out {2}, so a language change
// must fill the new row afresh and cannot just edit the shown string.
constexpr const char* kRows = R"([
  {"id": "greet", "English": "Hello", "Japanese": "こんにちは", "German": "Hallo"},
  {"id": "params", "English": "{0} of {1}, {0} again, {2}", "German": "{1} von {0}"}
])";

class LocalizedComponents : public ::testing::Test {
 protected:
  LocalizedComponents() {
    canvas_ = game.world().Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
  }

  GameObject* Element(const char* name, glm::vec2 size) {
    GameObject* go = game.world().Create(name, &canvas_->transform(), true);
    go->rectTransform<RectTransform>()->sizeDelta = size;
    return go;
  }
  // A text element of size 40 in DejaVu Sans with a localization of `id`, started.
  LocalizationText* Localized(const std::string& id, std::vector<std::string> params = {}) {
    GameObject* go = Element("Label", {600, 100});
    Text* text = go->AddComponent<Text>();
    text->fontSize = 40;
    text->text = "before";
    auto* l = go->AddComponent<LocalizationText>();
    l->id = id;
    l->replaceParams = std::move(params);
    // Japanese gets only a font and German only a size, so each leaves the other property to its
    // default.
    l->japanese.font = "DroidSansFallback";
    l->german.fontSize = 20;
    // One frame lets the component start, which replaces "before" when the id is in the table.
    game.Frames(1);
    return l;
  }

  // The interface goes before the table's end switches back to English.
  void TearDown() override {
    if (canvas_ && Engine::Exists()) game.world().DestroyImmediate(canvas_);
  }

  // The order matters: members are destroyed in reverse, so the table restores the assets and the
  // language while the game is still there.
  TestGame game;
  SmallTable table{kRows};
  GameObject* canvas_ = nullptr;
};

TEST_F(LocalizedComponents, TextFollowsTheLanguageWithItsFontAndSize) {
  LocalizationText* l = Localized("greet");
  Text* text = l->text();
  EXPECT_EQ(text->text, "Hello");
  LocalizationControl::Instance().SetLanguage(LanguageCodes::Japanese);
  EXPECT_EQ(text->text, "こんにちは");
  EXPECT_EQ(text->font, "DroidSansFallback");
  // The Japanese setting has no size of its own, so the element keeps its 40.
  EXPECT_EQ(text->fontSize, 40);
  LocalizationControl::Instance().SetLanguage(LanguageCodes::German);
  EXPECT_EQ(text->text, "Hallo");
  EXPECT_EQ(text->font, "DejaVuSans");  // German has no font of its own: the default
  EXPECT_EQ(text->fontSize, 20);
  // Comparing addresses shows that the setting in use is the component's own member and not a
  // copy.
  EXPECT_EQ(&l->currentSetting(), &l->german);
}

TEST_F(LocalizedComponents, PlaceholdersAreReplacedEverywhereAndUnfilledOnesStay) {
  Text* text = Localized("params", {"3", "5"})->text();
  // With "3" for {0} and "5" for {1}, both uses of {0} are filled; there is no third parameter, so
  // {2} stays as written.
  EXPECT_EQ(text->text, "3 of 5, 3 again, {2}");
  LocalizationControl::Instance().SetLanguage(LanguageCodes::German);
  EXPECT_EQ(text->text, "5 von 3");
}

TEST_F(LocalizedComponents, AnEmptyIdAppliesOnlyTheFontAndAMissingIdKeepsTheText) {
  Text* fontsOnly = Localized("")->text();
  LocalizationText* missing = Localized("nope");
  EXPECT_EQ(fontsOnly->text, "before");
  EXPECT_EQ(missing->text()->text, "before");
  // Created after both components have started, so the captured error line comes from the language
  // change below.
  LogCapture log;
  LocalizationControl::Instance().SetLanguage(LanguageCodes::Japanese);
  EXPECT_EQ(fontsOnly->text, "before");
  EXPECT_EQ(fontsOnly->font, "DroidSansFallback");
  EXPECT_EQ(missing->text()->text, "before");
  EXPECT_TRUE(log.Contains("[Localization] Error: Japanese  nope")) << "the error line names the language and the id";
}

TEST_F(LocalizedComponents, RefreshAppliesAtOnceAndPreferredSizeFitsTheRectangle) {
  GameObject* go = Element("Label", {10, 10});
  Text* text = go->AddComponent<Text>();
  // Without wrapping, the preferred width is that of the whole line and not limited by the 10 wide
  // rectangle.
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  auto* l = go->AddComponent<LocalizationText>();
  l->id = "greet";
  l->preferredSize = true;
  l->Refresh();  // before the component started
  EXPECT_EQ(text->text, "Hello");
  const glm::vec2 size = go->rectTransform<RectTransform>()->sizeDelta;
  EXPECT_NEAR(size.x, text->preferredWidth(), 0.01f);
  EXPECT_NEAR(size.y, text->preferredHeight(), 0.01f);
  EXPECT_GT(size.x, 10.0f);
}

TEST_F(LocalizedComponents, GoneComponentsHearNoMoreChanges) {
  LocalizationText* destroyed = Localized("greet");
  Localized("greet");  // left to the world's end
  game.world().DestroyImmediate(&destroyed->gameObject());
  // Counted after the first label is destroyed, so the second is still included; the restart must
  // lower the count by exactly one.
  const std::size_t listening = LocalizationControl::Instance().OnLangChanged.listenerCount();
  game.Restart();  // the whole world goes without OnDestroy
  // The canvas went with the old world. Clearing the pointer makes TearDown skip it instead of
  // destroying a dead object.
  canvas_ = nullptr;
  EXPECT_EQ(LocalizationControl::Instance().OnLangChanged.listenerCount(), listening - 1);
  LocalizationControl::Instance().SetLanguage(LanguageCodes::German);  // reaches nothing that is gone
}

TEST_F(LocalizedComponents, ImagesSwapPictureAndSizePerLanguageAndKeepTheirDefaults) {
  GameObject* go = Element("Logo", {100, 100});
  UIImage* image = go->AddComponent<UIImage>();
  image->sprite = "Main/coin";
  auto* l = go->AddComponent<LocalizationImage>();
  // Japanese changes picture and size, Korean only the picture, through its url, and French
  // nothing, so the later checks can tell a fallback from a leftover.
  l->japanese.sprite = "Main/diamond";
  l->japanese.size = {50, 60};
  l->korean.url = "Main/gear";
  game.Frames(1);
  const Sprite* coin = SpriteAtlas::FindSprite("Main/coin");
  // If the coin were missing, two null sprites would compare equal and the coin checks would prove
  // nothing.
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(image->currentSprite(), coin);
  auto size = [&] { return go->rectTransform<RectTransform>()->sizeDelta; };

  LocalizationControl::Instance().SetLanguage(LanguageCodes::Japanese);
  EXPECT_EQ(image->currentSprite(), SpriteAtlas::FindSprite("Main/diamond"));
  EXPECT_EQ(size(), glm::vec2(50, 60));
  LocalizationControl::Instance().SetLanguage(LanguageCodes::Korean);
  EXPECT_EQ(image->currentSprite(), SpriteAtlas::FindSprite("Main/gear"));
  // Korean sets no size, so the element returns to its original 100 x 100 and does not stay at the
  // Japanese 50 x 60.
  EXPECT_EQ(size(), glm::vec2(100, 100));
  LocalizationControl::Instance().SetLanguage(LanguageCodes::French);
  EXPECT_EQ(image->currentSprite(), coin);
}

}  // namespace
}  // namespace cacao::test
