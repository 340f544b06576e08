#include "engine/render/Picture.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/CallbackGuard.h"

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

namespace {
// The encoded picture as the encoder hands it over.
struct PngBytes {
  std::vector<unsigned char> bytes;
  CallbackGuard guard;
};

// The encoder is C and calls this from its own frames, where nothing may be thrown: bytes that
// find no memory lose the picture, and the encoder runs to its end with nothing more kept.
void Append(void* context, void* data, int size) noexcept {
  auto* png = static_cast<PngBytes*>(context);
  if (png->guard.failed()) return;
  png->guard.Run([&] {
    png->bytes.insert(png->bytes.end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
  });
}
}  // namespace

// The PNG is made in memory, then written with every write, the flush and the close checked:
// a full disk shows at any of them. A file that is not whole is removed, unless it is not an
// ordinary file (a device the player pointed at).
bool WritePng(const Picture& image, const std::filesystem::path& file, std::string& error) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "no picture to write to " + file.string();
    return false;
  }
  PngBytes encoded;
  if (!stbi_write_png_to_func(&Append, &encoded, image.width, image.height, 4, image.pixels.data(), image.width * 4) ||
      encoded.guard.failed()) {
    error = "cannot encode the picture for " + file.string() +
            (encoded.guard.failed() ? std::string(": ") + encoded.guard.what() : std::string());
    return false;
  }
  const std::vector<unsigned char>& png = encoded.bytes;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot write " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  ok = std::fflush(out) == 0 && ok;
  const int writeErrno = errno;
  ok = std::fclose(out) == 0 && ok;
  if (ok) return true;
  error = "cannot write " + file.string() + ": " + std::strerror(writeErrno ? writeErrno : errno);
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  return false;
}

}  // namespace cacao
