#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace cacao {

// An 8-bit RGBA picture, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  // (r, g, b, a) of pixel (x, y), x from the left, y from the top.
  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 colour);
};

// Writes the image as a PNG; false with `error` naming the file when it cannot.
bool WritePng(const Picture& image, const std::filesystem::path& file, std::string& error);

}  // namespace cacao
