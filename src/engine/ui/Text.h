#pragma once
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIFields.h"

namespace cacao {

CACAO_ENUM_FIELD(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                 "LowerLeft", "LowerCenter", "LowerRight")
enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
CACAO_ENUM_FIELD(HorizontalWrapMode, "Wrap", "Overflow")

// A text element: UTF-8 text in a font and size, aligned in its rectangle, wrapped at its
// width or running over, with the rich-text size tag "<size=N>...</size>". Any field may
// be changed directly; the text lays itself out again when it is drawn or measured and
// something it depends on changed.
class Text : public Graphic {
  CACAO_COMPONENT(Text)

 public:
  // The font every interface text starts with; world labels are drawn in it too.
  static constexpr const char* kInterfaceFont = "DejaVuSans";

  std::string text;
  std::string font = kInterfaceFont;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  bool richText = true;
  float lineSpacing = 1.0f;
  // Every text that does not fit its rectangle at fontSize shrinks until it does: with best
  // fit down to resizeTextMinSize, without it down to half its size (fontSize is the largest
  // size it takes).
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  void Fields(JsonFields& f) override;
  void Fill(UIDrawContext& context) override;

  // The player's text size over every interface text (1 = as laid out). A text grown by it
  // that no longer fits its rectangle shrinks back as any text does, so layouts made for
  // the normal size still hold.
  static void SetSizeScale(float scale);
  static float sizeScale();

  // Width of the longest line unwrapped, height of the lines wrapped at the current width.
  float preferredWidth();
  float preferredHeight();
  // Whether the laid-out text stays inside its rectangle, without a word broken apart.
  bool fitsRect();
  const TextLayout& layout() { return EnsureLayout(), layout_; }
  // Screen pixels per canvas unit that glyphs are rasterised for (set by the canvas).
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

 private:
  void EnsureLayout();

  TextLayout layout_;
  std::string laidText_;
  std::string laidFont_;
  TextStyle laidStyle_;
  glm::vec2 laidSize_{-1.0f};
  bool hasLayout_ = false;
  int face_ = 0;
  float pixelsPerUnit_ = 1.0f;
};

}  // namespace cacao
