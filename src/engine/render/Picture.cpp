#include "engine/render/Picture.h"

#include <stb/stb_image_write.h>

namespace cacao {

glm::u8vec4 Picture::At(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Picture::Set(int x, int y, glm::u8vec4 colour) {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  pixels[i] = colour.r;
  pixels[i + 1] = colour.g;
  pixels[i + 2] = colour.b;
  pixels[i + 3] = colour.a;
}

bool WritePng(const Picture& image, const std::filesystem::path& file, std::string& error) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "no picture to write to " + file.string();
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace cacao
