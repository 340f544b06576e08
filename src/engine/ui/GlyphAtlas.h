#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace cacao {

// The one-channel image that holds every rasterised glyph, packed in shelves. It is CPU
// data: each texture that mirrors it (the world's labels, the interface) uploads the part that
// changed before drawing, through a reader of its own, so one texture's upload never hides a
// change from another (a glyph first drawn by a world label used to reach only that texture,
// and the interface drew a blank where it stood). When it is full it starts over empty and
// counts a new generation, so texts lay themselves out again.
class GlyphAtlas {
 public:
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;  // pixels; y grows downwards in the image
  };

  explicit GlyphAtlas(int width = 2048, int height = 2048);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint8_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t generation() const { return generation_; }

  // Room for a w x h bitmap; false when the atlas is full (the caller clears and retries).
  bool Allocate(int w, int h, Region& out);
  // Forgets every glyph (a new generation).
  void Clear();
  // A texture that mirrors the atlas; its first TakeDirty is everything rasterised so far.
  using Reader = int;
  Reader AddReader();
  // The area changed since `reader` last asked (empty when nothing did; an unknown reader
  // gets the whole atlas).
  Region TakeDirty(Reader reader);
  void MarkDirty(const Region& r);

  glm::vec2 UvOf(int x, int y) const { return {static_cast<float>(x) / width_, static_cast<float>(y) / height_}; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
  std::uint32_t generation_ = 0;
  struct Dirty {
    Region region{};
    bool any = false;
  };
  std::vector<Dirty> readers_;
};

}  // namespace cacao
