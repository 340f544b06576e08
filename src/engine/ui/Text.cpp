/*
 * Keeps a laid-out copy of the text and rebuilds it when something it was built from has changed.
 * Measuring and drawing both go through EnsureLayout, which gathers the current fields into a
 * TextStyle, compares them with those of the last build, and runs TextLayout::Build on a
 * difference. Fill then turns the stored glyphs into quads of the draw list. A size scale shared
 * by all texts enters through the style, so changing it needs no notice to the texts.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FontLibrary.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Text)

namespace {
// Leaves out sizeTagUnit, which EnsureLayout keeps at its default. A style field that EnsureLayout
// starts to set must be added here, or changing it will not rebuild the layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.face == b.face && a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
         a.richText == b.richText && a.lineSpacing == b.lineSpacing && a.pixelsPerUnit == b.pixelsPerUnit &&
         a.minFontSize == b.minFontSize;
}
float& SizeScale() {
  static float scale = 1.0f;
  return scale;
}
}  // namespace

// Zero, negative and NaN scales fall back to 1.
void Text::SetSizeScale(float scale) { SizeScale() = scale > 0.0f ? scale : 1.0f; }

float Text::sizeScale() { return SizeScale(); }

void Text::Fields(JsonFields& f) {
  Graphic::Fields(f);
  f("text", text)("font", font)("fontSize", fontSize)("alignment", alignment);
  f("horizontalOverflow", horizontalOverflow)("richText", richText)("lineSpacing", lineSpacing);
  f("resizeTextForBestFit", resizeTextForBestFit)("resizeTextMinSize", resizeTextMinSize);
}

void Text::EnsureLayout() {
  FontLibrary& fonts = FontLibrary::Current();
  if (!fonts.Load()) return;
  // The face is looked up by name when the name changes, or until a first layout exists.
  if (font != laidFont_ || !hasLayout_) {
    laidFont_ = font;
    face_ = fonts.FindFace(font);
  }
  TextStyle style;
  style.face = face_;
  const float scale = SizeScale();
  // The minimum below uses the unscaled fontSize: 32 at scale 1.5 asks for 48 and may shrink to
  // 16.
  style.fontSize = static_cast<float>(fontSize) * scale;
  style.alignment = alignment;
  style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  style.richText = richText;
  style.lineSpacing = lineSpacing;
  style.pixelsPerUnit = pixelsPerUnit_;
  // Every text shrinks to fit its rectangle rather than run over it: down to its best-fit
  // minimum, or to half its own size when it has none (a balance that grew a digit).
  style.minFontSize =
      static_cast<float>(resizeTextForBestFit ? std::max(1, resizeTextMinSize) : std::max(1, fontSize / 2));
  const RectTransform* rt = rectTransform();
  const Rect rect = rt ? rt->rect() : Rect{};
  // A new atlas generation forces a rebuild even for unchanged text, because the stored texture
  // coordinates belong to the old one.
  const bool same = hasLayout_ && text == laidText_ && SameStyle(style, laidStyle_) && rect.size == laidSize_ &&
                    layout_.generation() == fonts.atlas().generation();
  if (same) return;
  layout_.Build(text, style, rect);
  laidText_ = text;  // keeps its capacity: a changing counter text reuses it
  laidStyle_ = style;
  laidSize_ = rect.size;
  hasLayout_ = true;
}

float Text::preferredWidth() {
  EnsureLayout();
  return layout_.preferredWidth();
}

float Text::preferredHeight() {
  EnsureLayout();
  return layout_.preferredHeight();
}

bool Text::fitsRect() {
  EnsureLayout();
  const RectTransform* rt = rectTransform();
  return layout_.FitsIn(rt ? rt->rect().size : glm::vec2(0.0f), horizontalOverflow == HorizontalWrapMode::Wrap);
}

void Text::Fill(UIDrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  EnsureLayout();
  const glm::vec4 c = DrawColor(context);
  for (const LaidGlyph& g : layout_.glyphs()) {
    // The v coordinates are swapped because AddQuad wants those of the lower-left corner first,
    // while uvMin belongs to the upper-left.
    context.AddQuad(rt->canvasMatrix(), g.min, g.max, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, c,
                    UITexture::Glyphs);
  }
}

}  // namespace cacao
