#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

namespace cacao {

// One TrueType font file in memory, as stb_truetype reads it: glyph lookup by code point,
// metrics and outlines. Vertical metrics are kept in font units; the em scales convert.
class FontFace {
 public:
  // Absent when the file cannot be read or is not a font.
  static std::unique_ptr<FontFace> Load(std::string name, const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  const stbtt_fontinfo& info() const { return info_; }

  // 0 when the font has no glyph for the code point.
  int GlyphIndex(char32_t codePoint) const;
  // Font units to the units of a text whose em is `emSize` big.
  float EmScale(float emSize) const;
  int advanceWidth(int glyph) const;
  // Height of a line and the baseline's distance below the line's top, per unit of em size.
  float lineHeightPerEm() const { return lineHeightPerEm_; }
  float ascentPerEm() const { return ascentPerEm_; }

 private:
  FontFace() = default;
  std::string name_;
  std::filesystem::path file_;
  std::vector<unsigned char> bytes_;
  stbtt_fontinfo info_{};
  float lineHeightPerEm_ = 1.2f;
  float ascentPerEm_ = 0.9f;
};

}  // namespace cacao
