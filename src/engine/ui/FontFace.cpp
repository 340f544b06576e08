#include "engine/ui/FontFace.h"

#include <fstream>

namespace cacao {

std::unique_ptr<FontFace> FontFace::Load(std::string name, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const std::streamoff length = in.tellg();
  if (length <= 0) return nullptr;
  std::unique_ptr<FontFace> face(new FontFace());
  face->bytes_.resize(static_cast<std::size_t>(length));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(face->bytes_.data()), length)) return nullptr;
  const int offset = stbtt_GetFontOffsetForIndex(face->bytes_.data(), 0);
  if (face->bytes_.empty() || offset < 0 || !stbtt_InitFont(&face->info_, face->bytes_.data(), offset)) return nullptr;
  face->name_ = std::move(name);
  face->file_ = file;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face->info_, &ascent, &descent, &lineGap);
  const float perEm = stbtt_ScaleForMappingEmToPixels(&face->info_, 1.0f);
  face->ascentPerEm_ = static_cast<float>(ascent) * perEm;
  face->lineHeightPerEm_ = static_cast<float>(ascent - descent + lineGap) * perEm;
  return face;
}

int FontFace::GlyphIndex(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(&info_, static_cast<int>(codePoint));
}

float FontFace::EmScale(float emSize) const { return stbtt_ScaleForMappingEmToPixels(&info_, emSize); }

int FontFace::advanceWidth(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
  return advance;
}

}  // namespace cacao
