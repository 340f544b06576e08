/*
 * Text is checked from single glyphs, through line layout in a box, to the loading of the font
 * list. The layout tests change fields of a Text and read its layout or preferred size straight
 * after, so those calls have to answer for the current fields. FontLibrary and Resources are
 * shared by all tests: the two font loading tests point them at a temporary folder with its own
 * Fonts.json, and put the old root back at the end. After each change of the list they clear the
 * resource cache and reset the library before loading again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UITestScene.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace cacao::test {
namespace {

struct ScriptCase {
  // Also becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* language;
  const char* sample;
  const char* font;  // the face that must draw every character
};

class TextInEveryLanguage : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextInEveryLanguage, EveryCharacterHasAGlyphFromTheRightFont) {
  UITestScene scene;
  FontLibrary& fonts = FontLibrary::Current();
  ASSERT_TRUE(fonts.Load()) << fonts.failure();
  const std::string_view sample = GetParam().sample;
  // The loop has no step of its own: NextCodePoint moves pos past the bytes it read, two for "ö"
  // and three for "钻".
  for (std::size_t pos = 0; pos < sample.size();) {
    const char32_t cp = NextCodePoint(sample, pos);
    // A space has no ink, so the width check below would not suit it.
    if (cp == U' ') continue;
    // DejaVuSans is asked for every language, so the Chinese, Japanese and Korean samples reach
    // their expected face only by fallback. Glyph 0 is a font's missing-character glyph.
    const GlyphInfo& g = fonts.Glyph(fonts.FindFace("DejaVuSans"), cp, 40);
    EXPECT_NE(g.glyph, 0) << "U+" << std::hex << static_cast<unsigned>(cp);
    EXPECT_EQ(fonts.face(g.face).name(), GetParam().font) << "U+" << std::hex << static_cast<unsigned>(cp);
    EXPECT_GT(g.region.w, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextInEveryLanguage,
                         ::testing::Values(ScriptCase{"English", "Upgrade Factory", "DejaVuSans"},
                                           ScriptCase{"German", "Größe Übung", "DejaVuSans"},
                                           ScriptCase{"French", "Améliorer à présent", "DejaVuSans"},
                                           ScriptCase{"Russian", "Улучшить фабрику", "DejaVuSans"},
                                           ScriptCase{"ChineseSimplified", "钻石不足升级", "DroidSansFallback"},
                                           ScriptCase{"ChineseTraditional", "鑽石不足升級", "DroidSansFallback"},
                                           ScriptCase{"Japanese", "アップグレードする工場", "DroidSansFallback"},
                                           ScriptCase{"Korean", "업그레이드 공장", "NanumGothic"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.language); });

class TextBox : public ::testing::Test {
 protected:
  // The box is centred on the text's origin, so a width of 200 puts its edges at x -100 and 100.
  // Layout runs before returning so that the rectangle has its size when a test asks for lines.
  Text* Make(const std::string& s, glm::vec2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
    GameObject* go = scene.Centered("Text", nullptr, {0, 0}, size);
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = 40;
    t->alignment = alignment;
    UISystem::Current().Layout();
    return t;
  }
  // The right end of the furthest glyph, counted from the box's centre; -1e9 when there are no
  // glyphs.
  static float MaxX(Text* t) {
    float x = -1e9f;
    for (const LaidGlyph& g : t->layout().glyphs()) x = std::max(x, g.max.x);
    return x;
  }
  UITestScene scene;
};

TEST_F(TextBox, PreferredWidthAddsUpAndWrappingBreaksAtSpaces) {
  Text* ab = Make("ab", {1000, 100});
  const float abWidth = ab->preferredWidth();
  ab->text = "a";
  const float aWidth = ab->preferredWidth();
  ab->text = "b";
  // The sum holds only if nothing, such as kerning, is added between the two letters.
  EXPECT_NEAR(aWidth + ab->preferredWidth(), abWidth, 1e-3);

  Text* words = Make("one two three four five six", {200, 100});
  EXPECT_GT(words->layout().lineCount(), 1);
  EXPECT_LE(MaxX(words), 102.0f);  // nothing runs past the right edge (but a glyph's overhang)
  words->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(words->layout().lineCount(), 1);
}

TEST_F(TextBox, ChineseBreaksBetweenAnyTwoCharacters) {
  Text* t = Make("钻石不足钻石不足钻石不足", {200, 400});
  // A full-width character takes about 40 units at size 40, so five fit into 200 and twelve need
  // three lines. The sample has no spaces to break at.
  EXPECT_GE(t->layout().lineCount(), 3);
  EXPECT_EQ(t->layout().glyphs().size(), 12u);
}

TEST_F(TextBox, TheSizeTagChangesTheSizeAndIsNotShown) {
  Text* plain = Make("12", {1000, 200});
  const float plainWidth = plain->preferredWidth();
  const float plainHeight = plain->preferredHeight();
  plain->text = "1<size=80>2</size>";
  EXPECT_EQ(plain->layout().glyphs().size(), 2u);
  // Size 80 is twice the 40 of the plain text; 1.9 leaves room for rounding.
  EXPECT_GT(plain->preferredHeight(), plainHeight * 1.9f);
  EXPECT_GT(plain->preferredWidth(), plainWidth);
  plain->richText = false;  // the tag is just text then
  // With the tags as text: "1", nine characters of opening tag, "2" and seven of closing tag make
  // 18.
  EXPECT_EQ(plain->layout().glyphs().size(), 18u);
}

TEST_F(TextBox, BestFitShrinksUntilTheTextFitsAndNoFurtherThanItsMinimum) {
  // Wraps at spaces into three lines at 40: too tall for a 60-unit box, so it shrinks; a
  // text without best fit shrinks too, but no further than half its size.
  Text* t = Make("Doppelte Einnahmen sofort", {300, 60});
  EXPECT_TRUE(t->fitsRect());
  EXPECT_LT(t->layout().fontSizeUsed(), 40.0f);
  Text* halved = Make("Doppelte Einnahmen sofort", {300, 20});
  EXPECT_FALSE(halved->fitsRect());
  // Half of 40 is 20, where shrinking stops although the text is still too tall for the 20-unit
  // box.
  EXPECT_EQ(halved->layout().fontSizeUsed(), 20.0f);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 12;
  EXPECT_TRUE(t->fitsRect());
  const float fitted = t->layout().fontSizeUsed();
  EXPECT_LT(fitted, 40.0f);
  EXPECT_LE(t->layout().preferredHeight(), 60.0f);
  // The right edge is at 150, with 2 units allowed for a glyph's overhang.
  EXPECT_LE(MaxX(t), 152.0f);
  // With size and minimum equal there is nothing left to shrink to: a fit of 25 would be tried at
  // 26 alone.
  t->fontSize = static_cast<int>(fitted) + 1;  // one size larger would not have fitted
  t->resizeTextMinSize = t->fontSize;
  EXPECT_FALSE(t->fitsRect());

  // A short text keeps its size; a word wider than the box at the minimum is cut and said so.
  Text* shortText = Make("x2", {300, 60});
  shortText->resizeTextForBestFit = true;
  EXPECT_EQ(shortText->layout().fontSizeUsed(), 40.0f);
  Text* word = Make("Geschwindigkeitsverdopplung", {100, 60});
  word->resizeTextForBestFit = true;
  // A width of 100 leaves under 4 units for each of the 27 letters, far too little at size 20, so
  // the word has to be split.
  word->resizeTextMinSize = 20;
  EXPECT_EQ(word->layout().fontSizeUsed(), 20.0f);
  EXPECT_TRUE(word->layout().brokeInsideWord());
  EXPECT_FALSE(word->fitsRect());

  // Size tags shrink with the text.
  Text* tagged = Make("a<size=80>b</size> c d e f g h i j k l m n", {200, 60});
  tagged->resizeTextForBestFit = true;
  tagged->resizeTextMinSize = 4;
  // Were the tagged letter to stay at 80, its line alone would be taller than the 60-unit box.
  EXPECT_TRUE(tagged->fitsRect());
  EXPECT_LT(tagged->layout().fontSizeUsed(), 40.0f);
}

TEST_F(TextBox, AlignmentPlacesLinesInTheRectangle) {
  Text* right = Make("99", {400, 100}, TextAnchor::MiddleRight);
  EXPECT_NEAR(MaxX(right), 200.0f, 6.0f);  // the last glyph ends at the right edge (less its side bearing)
  Text* centre = Make("99", {400, 100}, TextAnchor::MiddleCenter);
  // A centred line runs equally far to both sides of x 0, so its last glyph ends at about half its
  // width.
  EXPECT_NEAR(MaxX(centre), centre->preferredWidth() * 0.5f, 6.0f);
}

TEST(Fonts, AMissingFontFallsBackToTheOtherWithOneLogLine) {
  TestGame game;
  TempFolder assets("cacao-fonts");
  std::filesystem::create_directories(assets / "Fonts");
  // The temporary stream closes at the end of the statement, so the list is complete on disk
  // before Load reads it.
  std::ofstream(assets / "Fonts/Fonts.json") << R"({"fonts": [
      {"name": "DejaVuSans", "file": "/nonexistent/DejaVuSans.ttf"},
      {"name": "DroidSansFallback", "file": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}]})";
  const auto oldRoot = Resources::root();
  Resources::SetRoot(assets.path());
  FontLibrary& fonts = FontLibrary::Current();
  fonts.Reset();
  // Capturing starts before Load, which is when the missing file is reported.
  LogCapture log;
  // One font that opens is enough for Load to succeed.
  EXPECT_TRUE(fonts.Load());
  EXPECT_EQ(log.Count("DejaVuSans"), 1);
  EXPECT_EQ(fonts.face(fonts.FindFace("DejaVuSans")).name(), "DroidSansFallback");
  EXPECT_NE(fonts.Glyph(fonts.FindFace("DejaVuSans"), U'钻', 40).glyph, 0);

  std::ofstream(assets / "Fonts/Fonts.json") << R"({"fonts": [{"name": "DejaVuSans", "file": "/nonexistent/a.ttf"}]})";
  // The list was rewritten under the same path, so a cached copy must not be used.
  Resources::ClearCache();
  fonts.Reset();
  EXPECT_FALSE(fonts.Load());
  EXPECT_NE(fonts.failure().find("/nonexistent/a.ttf"), std::string::npos);

  // Later tests share these objects and need the game's own fonts, so the root goes back first and
  // then everything read from the temporary folder is dropped.
  Resources::SetRoot(oldRoot);
  Resources::ClearCache();
  fonts.Reset();
}

// A damaged font (cut short, or a folder where the file should be) is skipped with one line
// naming it and the next font of the list draws its texts.
TEST(Fonts, ADamagedFontIsSkippedWithOneLineAndTheNextFontDraws) {
  TestGame game;
  TempFolder assets("cacao-fonts");
  std::filesystem::create_directories(assets / "Fonts");
  const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::ifstream in(dejaVu, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An absent font file would read as an empty string, and the cut copies below would then test
  // nothing.
  ASSERT_GT(whole.size(), 100000u);
  std::filesystem::create_directories(assets / "folder.ttf");
  const std::pair<std::string, std::string> damaged[] = {
      {"cut.ttf", whole.substr(0, whole.size() / 2)},
      {"header.ttf", whole.substr(0, 300)},
      {"empty.ttf", ""},
      {"folder.ttf", ""},
  };
  const auto oldRoot = Resources::root();
  Resources::SetRoot(assets.path());
  FontLibrary& fonts = FontLibrary::Current();
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    // folder.ttf already exists as a directory, so nothing is written to it and its bytes go
    // unused.
    if (name != "folder.ttf") std::ofstream(assets / name, std::ios::binary) << bytes;
    std::ofstream(assets / "Fonts/Fonts.json", std::ios::trunc)
        << R"({"fonts": [{"name": "Broken", "file": ")" << (assets / name).string()
        << R"("}, {"name": "DroidSansFallback", "file": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}]})";
    Resources::ClearCache();
    fonts.Reset();
    // A new capture in each turn keeps one font's log line out of the next one's count.
    LogCapture log;
    ASSERT_TRUE(fonts.Load());
    EXPECT_EQ(log.Count(name), 1);
    // Only the fallback counts as a face; the damaged font leaves no entry behind.
    ASSERT_EQ(fonts.faceCount(), 1);
    EXPECT_EQ(fonts.face(fonts.FindFace("Broken")).name(), "DroidSansFallback");
    EXPECT_NE(fonts.Glyph(fonts.FindFace("Broken"), U'钻', 40).glyph, 0);
  }
  Resources::SetRoot(oldRoot);
  Resources::ClearCache();
  fonts.Reset();
}

TEST(Fonts, AFullAtlasStartsOverAndTextsLayThemselvesOutAgain) {
  UITestScene scene;
  GameObject* go = scene.Centered("Text", nullptr, {0, 0}, {1000, 200});
  auto* t = go->AddComponent<Text>();
  t->text = "Coins";
  t->fontSize = 40;
  UISystem::Current().Layout();
  FontLibrary& fonts = FontLibrary::Current();
  ASSERT_TRUE(fonts.Load());
  // A copy, because the glyphs are laid out again below.
  const auto before = t->layout().glyphs().front();
  fonts.atlas().Clear();
  // Without this the first letter could land in its old place again, and its unchanged coordinates
  // would prove nothing.
  fonts.Glyph(0, U'W', 300);  // something else takes the atlas's first place
  // No Layout call comes between: layout() itself has to notice that the atlas has moved to
  // another generation.
  const auto after = t->layout().glyphs().front();
  EXPECT_EQ(t->layout().generation(), fonts.atlas().generation());
  EXPECT_NE(after.uvMin, before.uvMin);
}

}  // namespace
}  // namespace cacao::test
