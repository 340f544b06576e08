#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/RectTransform.h"

namespace cacao {

struct GlyphInfo;

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  int face = 0;
  float fontSize = 32.0f;  // em size in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;          // break lines at the rectangle's width
  bool richText = true;      // read <size=N>...</size>
  float sizeTagUnit = 1.0f;  // a size tag's N is N × this many canvas units to the em
  float lineSpacing = 1.0f;
  float pixelsPerUnit = 1.0f;  // screen pixels per canvas unit: the glyphs' raster size
  // Best fit: above 0 (and below fontSize), the text shrinks from fontSize down to this
  // size until it fits its rectangle; every size tag shrinks with it.
  float minFontSize = 0.0f;
};

// One glyph quad in the coordinates of the text's rectangle, with its atlas region.
struct LaidGlyph {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 uvMin{0.0f};  // at (min.x, max.y): the atlas image's rows go down
  glm::vec2 uvMax{0.0f};
};

// Lays a text out in a rectangle: reads the size tag, breaks lines at spaces and between
// Chinese, Japanese and Korean characters, aligns the lines, and places each glyph. With
// best fit it first measures the text at falling sizes (from the fonts' advances, drawing
// nothing) and lays it out at the largest size that fits. Its arrays are kept between
// builds, so laying out a changed text again allocates nothing once its glyphs are in the
// atlas.
class TextLayout {
 public:
  void Build(std::string_view text, const TextStyle& style, const Rect& rect);

  const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
  // Width of the longest line without wrapping; height of the lines as wrapped.
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The size the text was laid out at (below the style's size when best fit shrank it).
  float fontSizeUsed() const { return fontSizeUsed_; }
  // The widest laid line, without its trailing spaces.
  float widestLine() const;
  // A word longer than the rectangle's width was broken inside (the text does not fit).
  bool brokeInsideWord() const { return brokeInsideWord_; }
  // Whether the laid text stays inside a rectangle of this size.
  bool FitsIn(glm::vec2 size, bool wrap) const;
  // Characters that no font draws (shown as the font's box).
  int missingGlyphCount() const { return missingGlyphs_; }
  // The glyph atlas generation the glyphs' regions belong to.
  std::uint32_t generation() const { return generation_; }

 private:
  struct Item {
    char32_t codePoint = 0;
    float size = 0.0f;
    float advance = 0.0f;
    int pixelSize = 0;
    const GlyphInfo* glyph = nullptr;
  };
  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0.0f;
    float size = 0.0f;
  };

  void CollectItems(std::string_view text, const TextStyle& style, float tagScale, bool draw);
  float FitFontSize(std::string_view text, const TextStyle& style, const Rect& rect);
  void BreakLines(bool wrap, float maxWidth, float baseSize);
  void PushLine(std::size_t begin, std::size_t end, float baseSize);
  void PlaceGlyphs(const TextStyle& style, const Rect& rect);
  float MeasureUnwrapped() const;

  std::vector<Item> items_;
  std::vector<Item> measured_;  // best fit: the text measured once at the style's size
  std::vector<Line> lines_;
  std::vector<LaidGlyph> glyphs_;
  float preferredWidth_ = 0.0f;
  float preferredHeight_ = 0.0f;
  float fontSizeUsed_ = 0.0f;
  bool brokeInsideWord_ = false;
  int missingGlyphs_ = 0;
  std::uint32_t generation_ = 0;
  float lineHeightPerEm_ = 1.2f;
  float ascentPerEm_ = 0.9f;
};

}  // namespace cacao
