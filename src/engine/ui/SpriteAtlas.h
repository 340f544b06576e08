#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cacao {

class SpriteAtlas;

// A picture in a sprite atlas: its region (texture coordinates of its lower-left and
// upper-right corners), its size in pixels, and the borders that stay unstretched when an
// image draws it sliced (left, bottom, right, top, in pixels).
struct Sprite {
  std::string name;
  const SpriteAtlas* atlas = nullptr;
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{1.0f};
  glm::vec2 size{0.0f};
  glm::vec4 border{0.0f};
};

// A PNG of pictures and its table, made by tools/make_ui_atlas.py: the text resource
// "UI/Atlas/<name>" ({"image": "UI/Atlas/Main.png", "width": w, "height": h,
// "sprites": {"coin": {"rect": [x, y, w, h], "border": [l, b, r, t]}}}, rects measured
// from the image's top-left). Atlases load on first use and stay for the process.
class SpriteAtlas {
 public:
  // "Main/coin": the sprite "coin" of the atlas "Main". Absent (logged once per name) when
  // the atlas or the sprite does not exist.
  static const Sprite* FindSprite(std::string_view atlasAndSprite);
  static const SpriteAtlas* Find(std::string_view name);
  // The atlas with this id (Sprite quads in the draw list name it).
  static const SpriteAtlas* ById(std::uint16_t id);

  const std::string& name() const { return name_; }
  std::uint16_t id() const { return id_; }
  // Resource path of the PNG ("UI/Atlas/Main.png" under the assets folder).
  const std::string& image() const { return image_; }
  glm::ivec2 imageSize() const { return imageSize_; }
  const Sprite* Get(std::string_view sprite) const;
  const std::vector<Sprite>& sprites() const { return sprites_; }

  // Reads an atlas table's text; absent when it is not one, with every problem in `problems`
  // (the image size, a sprite whose rect or border is not four numbers inside the image).
  static std::unique_ptr<SpriteAtlas> Parse(std::string_view name, std::string_view text,
                                            std::vector<std::string>& problems, std::uint16_t id = 0);

 private:
  static std::unique_ptr<SpriteAtlas> Read(std::string_view name, std::uint16_t id);
  std::string name_;
  std::uint16_t id_ = 0;
  std::string image_;
  glm::ivec2 imageSize_{0};
  std::vector<Sprite> sprites_;
};

}  // namespace cacao
