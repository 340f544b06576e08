#include "engine/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cstdint>
#include <fstream>
#include <system_error>

namespace cacao {
namespace {

// Larger than any font the game ships (Droid Sans Fallback is 4 MB): a bigger "font" is not one.
constexpr std::uintmax_t kLargestFont = 64u << 20;

std::uint32_t BigEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | b[at + static_cast<std::size_t>(i)];
  return value;
}

// A TrueType/OpenType file starts with a directory of its tables; every table must lie inside
// the file, or the reader would look past its end on the first glyph that needs it.
// Collections ("ttcf") are left to FreeType's own checks.
bool TablesInside(const std::vector<unsigned char>& bytes, std::string& why) {
  if (bytes.size() < 12) {
    why = "it is too short to be a font";
    return false;
  }
  if (BigEndian(bytes, 0, 4) == 0x74746366u) return true;  // "ttcf"
  const std::size_t tables = BigEndian(bytes, 4, 2);
  if (tables == 0 || 12 + tables * 16 > bytes.size()) {
    why = "its table directory is cut short";
    return false;
  }
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + i * 16;
    const std::uint64_t offset = BigEndian(bytes, record + 8, 4);
    const std::uint64_t length = BigEndian(bytes, record + 12, 4);
    if (offset + length > bytes.size()) {
      why = "it is cut short (a table ends past the end of the file)";
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(std::string name, const std::filesystem::path& file, std::string* why) {
  std::string reason;
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(file, ec);
  const std::uintmax_t size = regular ? std::filesystem::file_size(file, ec) : 0;
  std::vector<unsigned char> bytes;
  if (!regular || ec) {
    reason = std::filesystem::exists(file, ec) ? "it is not a file" : "it does not exist";
  } else if (size == 0 || size > kLargestFont) {
    reason = size == 0 ? "it is empty" : "it is too large to be a font";
  } else {
    bytes.resize(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
      reason = "it cannot be read";
  }
  if (!reason.empty()) {
    if (why) *why = reason;
    return nullptr;
  }
  return FromBytes(std::move(name), std::move(bytes), file, why);
}

std::unique_ptr<FontFace> FontFace::FromBytes(std::string name, std::vector<unsigned char> bytes,
                                              const std::filesystem::path& file, std::string* why) {
  std::string reason;
  std::unique_ptr<FontFace> face(new FontFace());
  face->bytes_ = std::move(bytes);
  if (!TablesInside(face->bytes_, reason)) {
    // reason given
  } else if (FT_Init_FreeType(&face->library_) != 0) {
    reason = "the font reader cannot start";
  } else if (FT_New_Memory_Face(face->library_, face->bytes_.data(), static_cast<FT_Long>(face->bytes_.size()), 0,
                                &face->face_) != 0) {
    face->face_ = nullptr;
    reason = "it is not a font the reader understands";
  } else if (!FT_IS_SCALABLE(face->face_) || face->face_->units_per_EM == 0) {
    reason = "it is not a scalable font";
  } else if (FT_Select_Charmap(face->face_, FT_ENCODING_UNICODE) != 0) {
    reason = "it has no Unicode character map";
  }
  if (!reason.empty()) {
    if (why) *why = reason;
    return nullptr;
  }
  face->name_ = std::move(name);
  face->file_ = file;
  const FT_FaceRec_& f = *face->face_;
  face->unitsPerEm_ = static_cast<float>(f.units_per_EM);
  face->ascentPerEm_ = static_cast<float>(f.ascender) / face->unitsPerEm_;
  face->lineHeightPerEm_ = static_cast<float>(f.height) / face->unitsPerEm_;
  return face;
}

FontFace::~FontFace() {
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

int FontFace::GlyphIndex(char32_t codePoint) const {
  return static_cast<int>(FT_Get_Char_Index(face_, static_cast<FT_ULong>(codePoint)));
}

float FontFace::EmScale(float emSize) const { return emSize / unitsPerEm_; }

int FontFace::advanceWidth(int glyph) const {
  FT_Fixed advance = 0;
  if (glyph < 0 || FT_Get_Advance(face_, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return static_cast<int>(advance);
}

// Unhinted, as texts are laid out with the font's own (unscaled) advances.
// A glyph drawn at a size spans about that size; one whose outline spans many times more is a
// damaged font, whose picture would take the memory and the time of a whole screen, or more.
constexpr long kMostGlyphSpanPerPixelSize = 8;

std::optional<FontFace::Image> FontFace::Render(int glyph, int pixelSize) const {
  if (glyph < 0 || pixelSize <= 0) return std::nullopt;
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return std::nullopt;
  if (FT_Load_Glyph(face_, static_cast<FT_UInt>(glyph), FT_LOAD_NO_HINTING) != 0) return std::nullopt;
  const FT_GlyphSlot slot = face_->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const long most = kMostGlyphSpanPerPixelSize * pixelSize * 64;  // 26.6 fixed point
    if (box.xMax - box.xMin > most || box.yMax - box.yMin > most) return std::nullopt;
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) return std::nullopt;
  Image image;
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  image.width = static_cast<int>(bitmap.width);
  image.rows = static_cast<int>(bitmap.rows);
  image.pitch = bitmap.pitch;
  image.pixels = bitmap.buffer;
  return image;
}

}  // namespace cacao
