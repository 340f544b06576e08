#include "engine/render/TextMesh.h"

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

// The player reads the text without its size tag; the tag itself is laid out on screen.
void TextMesh::Parse() {
  plain_ = text_;
  if (!richText) return;
  const std::size_t open = text_.find("<size=");
  if (open == std::string::npos) return;
  const std::size_t close = text_.find('>', open);
  const std::size_t end = text_.find("</size>", open);
  if (close == std::string::npos || end == std::string::npos || end < close) return;
  plain_ = text_.substr(0, open) + text_.substr(close + 1, end - close - 1) + text_.substr(end + 7);
}

// One label, the sized run included: the amount and its multiplier share a line and a
// board, so they can never be drawn over each other.
void TextMesh::Draw(RenderFrame& frame, const Camera&) {
  if (plain_.empty() || fontSize <= 0) return;
  const glm::vec3 scale = transform().lossyScale();
  const float height = static_cast<float>(fontSize) * scale.y * pixelsPerUnit;
  if (height <= 0.0f) return;
  WorldText& label = frame.AddWorldText(text_, transform().position(), height, colour);
  label.backing = backing;
  label.keepOnScreen = keepOnScreen;
  label.richText = richText;
  label.tagScale = height / static_cast<float>(fontSize);
}

}  // namespace cacao
