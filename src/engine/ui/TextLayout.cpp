/*
 * Turns a string into glyph quads in passes that hand their results on through items_ and lines_.
 * CollectItems makes one item per character with its size and advance, BreakLines groups the items
 * into lines, and PlaceGlyphs aligns the lines and writes the quads. When the style allows
 * shrinking, FitFontSize first runs the measuring passes at falling sizes, and Build clears what
 * they left before the real run. The order matters: lines hold indices into items_, and placement
 * needs the finished line widths and heights.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Utf8.h"

namespace cacao {
namespace {

// Caps the raster size, not the drawn size: size 300 at 2 pixels per unit would be 600, is
// rasterised at 400, and PlaceGlyphs scales it by 300 / 400 = 0.75.
constexpr int kMaxPixelSize = 400;
constexpr std::size_t kMaxSizeDepth = 8;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// "<size=40>" at `pos`: the size and the tag's length, or 0 when it is not such a tag.
std::size_t ReadSizeOpen(std::string_view text, std::size_t pos, float& size) {
  // Accepts whole digits only: "<size=40>" gives 40 and length 9, while "<size=4.5>" or "<size=>"
  // gives 0 and stays in the text as ordinary characters. The output size is written on success
  // alone.
  constexpr std::string_view open = "<size=";
  if (text.compare(pos, open.size(), open) != 0) return 0;
  std::size_t i = pos + open.size();
  float value = 0.0f;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10.0f + static_cast<float>(text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0 || i >= text.size() || text[i] != '>') return 0;
  size = value;
  return i + 1 - pos;
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& requested, const Rect& rect) {
  FontLibrary& fonts = FontLibrary::Current();
  items_.clear();
  lines_.clear();
  glyphs_.clear();
  preferredWidth_ = preferredHeight_ = 0.0f;
  brokeInsideWord_ = false;
  missingGlyphs_ = 0;
  fontSizeUsed_ = requested.fontSize;
  // Without fonts the layout stays empty, with zero preferred sizes.
  if (!fonts.Load()) return;
  const FontFace& face = fonts.face(requested.face);
  lineHeightPerEm_ = face.lineHeightPerEm();
  ascentPerEm_ = face.ascentPerEm();
  TextStyle style = requested;
  float tagScale = style.sizeTagUnit;  // size tags keep their share of the text's size
  // A minimum of zero, or one not below the font size, turns fitting off.
  if (style.minFontSize > 0.0f && style.minFontSize < style.fontSize) {
    const float fitted = FitFontSize(text, style, rect);
    fontSizeUsed_ = fitted;
    items_.clear();
    lines_.clear();
    brokeInsideWord_ = false;
    // With a font size of 40 fitted to 30, a "<size=20>" tag at unit 1 is laid out at 15.
    tagScale *= fitted / style.fontSize;
    style.fontSize = fitted;
  }
  // Read before any glyph is requested, so that a restart of the atlas during CollectItems shows
  // up as a difference.
  generation_ = fonts.atlas().generation();
  CollectItems(text, style, tagScale, true);
  if (fonts.atlas().generation() != generation_) {
    // The atlas filled up and started over while this text's glyphs went in: draw them again.
    generation_ = fonts.atlas().generation();
    items_.clear();
    missingGlyphs_ = 0;
    CollectItems(text, style, tagScale, true);
  }
  // Needs the items but not the lines, as it measures the text as if wrapping were off.
  preferredWidth_ = MeasureUnwrapped();
  BreakLines(style.wrap, rect.size.x, style.fontSize);
  PlaceGlyphs(style, rect);
}

float TextLayout::FitFontSize(std::string_view text, const TextStyle& style, const Rect& rect) {
  // The text is parsed once at full size; the loop rescales copies of these items instead of
  // reading the tags and fonts again.
  CollectItems(text, style, style.sizeTagUnit, false);
  measured_.assign(items_.begin(), items_.end());
  const float largest = std::floor(style.fontSize);
  // Tries whole sizes downwards: from 32 with a minimum of 16 it tests 32, 31 and so on to 17. The
  // minimum itself is returned untested, so the text may still not fit at that size.
  for (float size = largest; size > style.minFontSize; size -= 1.0f) {
    const float scale = size / style.fontSize;
    items_.assign(measured_.begin(), measured_.end());
    for (Item& item : items_) {
      item.size *= scale;
      item.advance *= scale;
    }
    lines_.clear();
    brokeInsideWord_ = false;
    BreakLines(style.wrap, rect.size.x, size);
    // FitsIn reads the preferred width and height members, so both must be set for this size
    // before the call.
    preferredWidth_ = MeasureUnwrapped();
    float height = 0.0f;
    for (const Line& line : lines_) height += line.size * lineHeightPerEm_ * style.lineSpacing;
    preferredHeight_ = height;
    if (FitsIn(rect.size, style.wrap)) return size;
  }
  return style.minFontSize;
}

float TextLayout::widestLine() const {
  float widest = 0.0f;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

bool TextLayout::FitsIn(glm::vec2 size, bool wrap) const {
  constexpr float kSlack = 0.5f;  // rounding of the advances
  // A split word counts as not fitting even when its pieces stay inside, which makes FitFontSize
  // go on to a smaller size.
  if (brokeInsideWord_) return false;
  if (preferredHeight_ > size.y + kSlack) return false;
  return (wrap ? widestLine() : preferredWidth_) <= size.x + kSlack;
}

// `tagScale` shrinks the size tags with a text that best fit shrank; `draw` false only
// measures, from the fonts' advances, and puts nothing into the atlas.
void TextLayout::CollectItems(std::string_view text, const TextStyle& style, float tagScale, bool draw) {
  FontLibrary& fonts = FontLibrary::Current();
  std::array<float, kMaxSizeDepth> sizes{};
  std::size_t depth = 0;
  float size = style.fontSize;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (style.richText && text[pos] == '<') {
      float tagged = 0.0f;
      if (std::size_t n = ReadSizeOpen(text, pos, tagged)) {
        // Saves the enclosing size so that the closing tag can bring it back.
        if (depth < kMaxSizeDepth) sizes[depth++] = size;
        size = tagged * tagScale;
        pos += n;
        continue;
      }
      if (text.compare(pos, 7, "</size>") == 0) {
        // A closing tag with no open one is dropped from the text and leaves the size as it is.
        if (depth > 0) size = sizes[--depth];
        pos += 7;
        continue;
      }
    }
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == U'\r') continue;
    Item item;
    item.codePoint = cp;
    item.size = size;
    // Line feeds, and characters under a size of zero, stay in the list with no glyph and no
    // advance. BreakLines needs the line feeds to end lines.
    if (cp != U'\n' && size > 0.0f) {
      if (draw) {
        item.pixelSize = std::clamp(static_cast<int>(std::lround(size * style.pixelsPerUnit)), 1, kMaxPixelSize);
        item.glyph = &fonts.Glyph(style.face, cp, item.pixelSize);
        // Glyph index 0 is the font's box for a missing character; blanks do not count as missing.
        if (item.glyph->glyph == 0 && !IsSpace(cp) && cp != U'\t') ++missingGlyphs_;
        // Scaled by the em size, as in the measuring branch, and by the face that supplied the
        // glyph, which can differ from style.face. Rounding of pixelSize therefore does not enter
        // the line widths.
        item.advance = static_cast<float>(item.glyph->advance) * fonts.face(item.glyph->face).EmScale(size);
      } else {
        const FontLibrary::Metrics m = fonts.MetricsOf(style.face, cp);
        item.advance = static_cast<float>(m.advance) * fonts.face(m.face).EmScale(size);
      }
    }
    items_.push_back(item);
  }
}

float TextLayout::MeasureUnwrapped() const {
  float widest = 0.0f, width = 0.0f, trailing = 0.0f;
  for (const Item& item : items_) {
    if (item.codePoint == U'\n') {
      widest = std::max(widest, width - trailing);
      width = trailing = 0.0f;
      continue;
    }
    width += item.advance;
    // Sums the current run of spaces so that it can be taken off at the line's end: advances 10,
    // 4, 10, 4, with the 4s being spaces, measure 28 - 4 = 24.
    trailing = IsSpace(item.codePoint) ? trailing + item.advance : 0.0f;
  }
  return std::max(widest, width - trailing);
}

void TextLayout::PushLine(std::size_t begin, std::size_t end, float baseSize) {
  Line line{begin, end, 0.0f, 0.0f};
  std::size_t visibleEnd = end;
  while (visibleEnd > begin && IsSpace(items_[visibleEnd - 1].codePoint)) --visibleEnd;
  for (std::size_t i = begin; i < end; ++i) {
    // Trailing spaces stay in the line's range but not in its width, so they do not shift centred
    // or right-aligned text.
    if (i < visibleEnd) line.width += items_[i].advance;
    // The tallest item sets the height of the whole line.
    line.size = std::max(line.size, items_[i].size);
  }
  if (line.size <= 0.0f) line.size = baseSize;  // an empty line is as tall as the text's own size
  lines_.push_back(line);
}

void TextLayout::BreakLines(bool wrap, float maxWidth, float baseSize) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t begin = 0, breakAt = kNone;
  float width = 0.0f;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.codePoint == U'\n') {
      PushLine(begin, i, baseSize);
      begin = i + 1;
      width = 0.0f;
      breakAt = kNone;
      continue;
    }
    const bool space = IsSpace(item.codePoint);
    // Allows a break before such a character, even straight after a Latin word.
    if (BreaksAnywhere(item.codePoint) && i > begin) breakAt = i;
    // A space never starts a new line, it hangs past the edge. The test i > begin leaves at least
    // one item on every wrapped line, so a rectangle narrower than one character still makes
    // progress.
    if (wrap && !space && i > begin && width + item.advance > maxWidth + 1e-3f) {
      const bool atBreak = breakAt != kNone && breakAt > begin;
      if (!atBreak) brokeInsideWord_ = true;
      const std::size_t next = atBreak ? breakAt : i;
      PushLine(begin, next, baseSize);
      begin = next;
      width = 0.0f;
      // Items after the break move to the new line, so their width is counted again. For "aa bb"
      // with letters of 10, a space of 5 and a limit of 40, the last b would reach 45; the line
      // ends after the space and the new one starts with b at 10.
      for (std::size_t k = next; k < i; ++k) width += items_[k].advance;
      breakAt = kNone;
    }
    width += item.advance;
    if (space || BreaksAnywhere(item.codePoint)) breakAt = i + 1;
  }
  // Runs for empty text and after a final line feed too, giving an empty line with the height of
  // the base size.
  PushLine(begin, items_.size(), baseSize);
}

void TextLayout::PlaceGlyphs(const TextStyle& style, const Rect& rect) {
  const GlyphAtlas& atlas = FontLibrary::Current().atlas();
  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
  // row 1.
  const int column = static_cast<int>(style.alignment) % 3;
  const int row = static_cast<int>(style.alignment) / 3;
  float total = 0.0f;
  for (const Line& line : lines_) total += line.size * lineHeightPerEm_ * style.lineSpacing;
  preferredHeight_ = total;
  // The y axis points up, so lines are placed from this top edge downwards. Text taller than the
  // rectangle runs over its bottom, both edges or its top, depending on the row.
  float top = row == 0 ? rect.max().y : row == 1 ? rect.center().y + total * 0.5f : rect.min.y + total;
  for (const Line& line : lines_) {
    const float baseline = top - line.size * ascentPerEm_;
    float pen = column == 0   ? rect.min.x
                : column == 1 ? rect.center().x - line.width * 0.5f
                              : rect.max().x - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items_[i];
      const GlyphInfo* g = item.glyph;
      if (g && g->region.w > 0) {
        // Canvas units per raster pixel: an item of size 20 rasterised at 40 pixels has a unit of
        // 0.5.
        const float unit = item.size / static_cast<float>(item.pixelSize);
        LaidGlyph quad;
        // Glyph offsets count downwards from the baseline, so y1 gives the lower edge and y0 the
        // upper.
        quad.min = {pen + static_cast<float>(g->x0) * unit, baseline - static_cast<float>(g->y1) * unit};
        quad.max = {pen + static_cast<float>(g->x1) * unit, baseline - static_cast<float>(g->y0) * unit};
        quad.uvMin = atlas.UvOf(g->region.x, g->region.y);
        quad.uvMax = atlas.UvOf(g->region.x + g->region.w, g->region.y + g->region.h);
        glyphs_.push_back(quad);
      }
      // Outside the test above, because spaces have no quad but must still move the pen.
      pen += item.advance;
    }
    top -= line.size * lineHeightPerEm_ * style.lineSpacing;
  }
}

}  // namespace cacao
