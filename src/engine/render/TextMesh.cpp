#include "engine/render/TextMesh.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TextMesh)

void TextMesh::Fields(JsonFields& f) { f("text", text)("fontSize", fontSize)("colour", colour); }

// "150 <size=37>x2</size>": the tagged run is drawn size / fontSize as tall, right after the
// rest; glyphs are about 0.6 of their height wide. Parsed where it is drawn, so nothing is
// allocated.
void TextMesh::Draw(RenderFrame& frame, const Camera& camera) {
  if (text.empty() || !(camera.cullingMask & (1u << gameObject().layer()))) return;
  const float height = fontSize * transform().lossyScale().y;
  if (height < 1.0f) return;  // too small to read: a label popping in from zero
  const std::string_view all(text);
  const std::size_t open = all.find("<size=");
  const std::size_t close = open == std::string_view::npos ? open : all.find('>', open);
  const std::size_t end = close == std::string_view::npos ? close : all.find("</size>", close);
  if (end == std::string_view::npos) {
    frame.AddWorldText(all, transform().position(), height, colour);
    return;
  }
  float size = fontSize;
  std::from_chars(all.data() + open + 6, all.data() + close, size);
  const std::string_view head = all.substr(0, open);
  const std::string_view run = all.substr(close + 1, end - close - 1);
  const float runHeight = fontSize > 0.0f ? height * size / fontSize : height;
  // Both parts centred together: the head shifts left by the run's width, the run right by the head's.
  const float headWidth = 0.6f * height * static_cast<float>(head.size());
  const float runWidth = 0.6f * runHeight * static_cast<float>(run.size());
  const glm::vec3 right = camera.transform().right();
  const float unitsPerPixel = PixelsToWorld(camera);
  const glm::vec3 at = transform().position();
  frame.AddWorldText(head, at - right * (0.5f * runWidth * unitsPerPixel), height, colour);
  frame.AddWorldText(run, at + right * (0.5f * headWidth * unitsPerPixel), runHeight, colour);
}

float TextMesh::PixelsToWorld(const Camera& camera) {
  const float pixels = static_cast<float>(std::max(1, Screen::height()));
  return camera.orthographic ? 2.0f * camera.orthographicSize / pixels : 0.0f;
}

}  // namespace cacao
