/*
 * Turns a text with at most one sized run into one or two world labels. Parse strips the tag and
 * records where the run starts and its relative size; Draw uses those results every frame, so they
 * are refreshed only when the text changes or the fields are read.
 */
#include "engine/render/TextMesh.h"

#include <charconv>

#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TextMesh)

void TextMesh::Fields(JsonFields& f) {
  f("text", text_)("fontSize", fontSize)("pixelsPerUnit", pixelsPerUnit)("richText", richText)("colour", colour);
  f("backing", backing)("keepOnScreen", keepOnScreen);
  if (f.reading()) Parse();
}

void TextMesh::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  Parse();
}

// Only the one size tag the game writes is understood; anything else stays as typed.
void TextMesh::Parse() {
  plain_ = text_;
  splitAt_ = std::string::npos;
  runScale_ = 1.0f;
  if (!richText) return;
  const std::size_t open = text_.find("<size=");
  if (open == std::string::npos) return;
  const std::size_t close = text_.find('>', open);
  const std::size_t end = text_.find("</size>", open);
  // The last test catches a closing tag that begins before the opening one ends, where the length
  // taken below would wrap around.
  if (close == std::string::npos || end == std::string::npos || end < close) return;
  // Starting from the font size means a tag without a readable number leaves the scale at 1.
  int size = fontSize;
  std::from_chars(text_.data() + open + 6, text_.data() + close, size);
  // The 6 and 7 are the lengths of the two tag pieces. With font size 40, "5<size=20>kg</size>"
  // becomes "5kg", split at 1 with scale 0.5.
  plain_ = text_.substr(0, open) + text_.substr(close + 1, end - close - 1) + text_.substr(end + 7);
  splitAt_ = open;
  runScale_ = fontSize > 0 ? static_cast<float>(size) / static_cast<float>(fontSize) : 1.0f;
}

void TextMesh::Draw(RenderFrame& frame, const Camera&) {
  if (plain_.empty()) return;
  const glm::vec3 scale = transform().lossyScale();
  const float height = static_cast<float>(fontSize) * scale.y * pixelsPerUnit;
  if (height <= 0.0f) return;
  const glm::vec3 at = transform().position();
  const std::string_view all(plain_);
  // A split at the very end means the sized run is empty, so one label is enough.
  if (splitAt_ == std::string::npos || splitAt_ >= all.size()) {
    Add(frame, all, at, height);
    return;
  }
  // The sized run follows the main text; glyphs are about 0.6 of their height wide.
  Add(frame, all.substr(0, splitAt_), at, height);
  const float advance = 0.6f * static_cast<float>(fontSize) * scale.x * static_cast<float>(splitAt_) * 0.5f;
  Add(frame, all.substr(splitAt_), at + transform().right() * advance, height * runScale_);
}

void TextMesh::Add(RenderFrame& frame, std::string_view run, glm::vec3 at, float height) const {
  WorldText& label = frame.AddWorldText(run, at, height, colour);
  label.backing = backing;
  label.keepOnScreen = keepOnScreen;
}

}  // namespace cacao
