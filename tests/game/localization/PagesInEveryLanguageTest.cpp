/*
 * Opens the shipped page templates in each supported language and checks that the texts fit their
 * boxes and that the loaded fonts have their characters. Open makes a fully activated, laid-out
 * copy, and Problems turns a bad layout into a readable message, empty when there is nothing to
 * report. The second test puts the strings of the whole table through the tip page's text, so
 * strings that no template shows are checked for glyphs too. The language is set before a page is
 * opened, so its components start in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/pages/GlobalGameTip.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// Builds the path from the object up to its root, such as "Canvas/Page/Label", so that a failure
// names the exact element.
std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

void ActivateAll(GameObject& object) {
  object.SetActive(true);
  for (Transform* child : object.transform().children()) ActivateAll(child->gameObject());
}

// What is wrong with a laid-out text: it runs over its box, a word is cut, or a character
// has no glyph in any font.
std::string Problems(Text& text) {
  // Both problems can appear in one message, since a text may overflow and also lack glyphs.
  std::ostringstream out;
  if (!text.fitsRect()) {
    const glm::vec2 box = text.rectTransform()->rect().size;
    out << "does not fit its " << box.x << " x " << box.y << " box (" << text.layout().widestLine() << " x "
        << text.layout().preferredHeight() << " at size " << text.layout().fontSizeUsed()
        << (text.layout().brokeInsideWord() ? ", a word cut" : "") << ")";
  }
  if (text.layout().missingGlyphCount() > 0) out << text.layout().missingGlyphCount() << " character(s) no font draws";
  return out.str();
}

class PagesInEveryLanguage : public ::testing::Test {
 protected:
  PagesInEveryLanguage() {
    UISystem::Current().SetScreenSize({1080, 1920});
    canvas_ = game.world().Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
  }
  ~PagesInEveryLanguage() override {
    // The body of the destructor runs before the members go, so the world still exists here.
    // Destroying the canvas first means that its components do not react to the switch back to
    // English.
    game.world().DestroyImmediate(canvas_);
    LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
  }

  // A copy of the template with everything in it switched on, in the current language.
  GameObject* Open(const std::string& path) {
    const Template* source = Resources::LoadTemplate(path);
    // A fatal assertion can't be used in a function that returns a value, so this records the
    // failure and the caller gets null.
    EXPECT_NE(source, nullptr) << path;
    if (!source) return nullptr;
    GameObject* copy = game.world().Instantiate(*source, &canvas_->transform());
    ActivateAll(*copy);
    // The frame lets the components start, which fills in the localized texts.
    game.Frames(1);
    ActivateAll(*copy);  // a page's first frame may hide parts of it again (idle boost buttons)
    // The second activation comes after the frame, so the layout is run by hand to include the
    // parts just switched on.
    UISystem::Current().Layout();
    return copy;
  }

  TestGame game;
  GameObject* canvas_ = nullptr;
};

TEST_F(PagesInEveryLanguage, EveryTemplateTextFitsAndDraws) {
  ASSERT_TRUE(FontLibrary::Current().Load());
  std::vector<std::string> templates;
  // Listing the folder means that a new template is tested without being named here.
  for (const auto& entry : std::filesystem::directory_iterator(Resources::root() / "UI")) {
    if (entry.path().extension() == ".json") templates.push_back("UI/" + entry.path().stem().string());
  }
  // Guards against a wrong or nearly empty folder, with which the loops below would pass without
  // checking much.
  ASSERT_GE(templates.size(), 7u);
  for (const LanguageCode& language : LanguageCodes::All()) {
    LocalizationControl::Instance().UseLanguage(language.code);
    for (const std::string& path : templates) {
      GameObject* page = Open(path);
      // Open has already recorded the failure, so the remaining templates are still checked.
      if (!page) continue;
      std::vector<LocalizationText*> localized;
      page->GetComponentsInChildren(localized, true);
      for (LocalizationText* l : localized) {
        // A component with an empty id only applies the font, so its text is allowed to be empty.
        if (!l->id.empty()) {
          EXPECT_FALSE(l->text()->text.empty()) << language.name << " " << PathOf(l->gameObject());
        }
      }
      std::vector<Text*> texts;
      page->GetComponentsInChildren(texts, true);
      for (Text* text : texts) {
        const std::string problems = Problems(*text);
        EXPECT_TRUE(problems.empty()) << language.name << " " << PathOf(text->gameObject()) << " \"" << text->text
                                      << "\": " << problems;
      }
      // Removed before the next template opens, so pages do not pile up on the canvas.
      game.world().DestroyImmediate(page);
    }
  }
}

TEST_F(PagesInEveryLanguage, TipsFitAndEveryTextOfTheTableDraws) {
  ASSERT_TRUE(FontLibrary::Current().Load());
  const std::vector<std::string> tips = {LocalizationIds::tip_video_not_ready,
                                         LocalizationIds::tip_not_enough_diamonds};
  std::vector<std::string> ids;
  {
    // Every id of the shipped table.
    std::optional<std::string> table = Resources::LoadText("Doc/Localization");
    ASSERT_TRUE(table);
    nlohmann::json rows = nlohmann::json::parse(*table);
    // A row without an id is read as an empty string instead of throwing.
    for (const auto& row : rows) ids.push_back(row.value("id", ""));
  }
  for (const LanguageCode& language : LanguageCodes::All()) {
    LocalizationControl::Instance().UseLanguage(language.code);
    // Opened anew for each language, so the text is set up with that language's font and size
    // before the strings go in.
    GameObject* tip = Open("Global/GlobalGameTip");
    ASSERT_NE(tip, nullptr);
    Text* text = tip->GetComponent<GlobalGameTip>()->txtInfo.get();
    ASSERT_NE(text, nullptr);
    for (const std::string& id : ids) {
      text->text = std::string(LocalizationControl::Instance().GetString(id));
      // An id with no text in this language and none in English would give an empty string and
      // fail here.
      EXPECT_FALSE(text->text.empty()) << language.name << " " << id;
      text->layout();
      EXPECT_EQ(text->layout().missingGlyphCount(), 0) << language.name << " " << id << " \"" << text->text << "\"";
      const bool isTip = std::find(tips.begin(), tips.end(), id) != tips.end();
      // Only the two tips have to fit this box; the other strings may be longer and pass through
      // it just for the glyph check.
      if (isTip) {
        EXPECT_TRUE(text->fitsRect()) << language.name << " " << id << ": " << Problems(*text);
      }
    }
    game.world().DestroyImmediate(tip);
  }
}

}  // namespace
}  // namespace cacao::test
