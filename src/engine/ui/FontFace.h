#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace cacao {

// One font file in memory, read by FreeType: glyph lookup by code point, metrics and
// rasterised glyphs. A file is taken only after its table directory is seen to lie inside
// it and FreeType has opened it as a scalable font with a Unicode map, so a font cut short
// or damaged is refused here rather than read past its end while a text is drawn.
// Vertical metrics are kept in font units; the em scales convert.
class FontFace {
 public:
  // A glyph drawn at one size: coverage rows (y down) and where they sit relative to the
  // pen on the baseline.
  struct Image {
    int left = 0, top = 0;  // top: pixels above the baseline
    int width = 0, rows = 0, pitch = 0;
    const unsigned char* pixels = nullptr;
  };

  // Absent when the file cannot be read or is not a usable font; `why` says which.
  static std::unique_ptr<FontFace> Load(std::string name, const std::filesystem::path& file,
                                        std::string* why = nullptr);
  // The same from bytes already in memory (`file` only names them).
  static std::unique_ptr<FontFace> FromBytes(std::string name, std::vector<unsigned char> bytes,
                                             const std::filesystem::path& file = {}, std::string* why = nullptr);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  // 0 when the font has no glyph for the code point.
  int GlyphIndex(char32_t codePoint) const;
  // Font units to the units of a text whose em is `emSize` big.
  float EmScale(float emSize) const;
  int advanceWidth(int glyph) const;
  // The glyph rasterised at `pixelSize` pixels per em; absent when the font cannot draw it.
  // The image stays valid until the next Render of this face.
  std::optional<Image> Render(int glyph, int pixelSize) const;
  // Height of a line and the baseline's distance below the line's top, per unit of em size.
  float lineHeightPerEm() const { return lineHeightPerEm_; }
  float ascentPerEm() const { return ascentPerEm_; }

 private:
  FontFace() = default;
  std::string name_;
  std::filesystem::path file_;
  std::vector<unsigned char> bytes_;  // FreeType reads the face from here while it lives
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  float unitsPerEm_ = 1.0f;
  float lineHeightPerEm_ = 1.2f;
  float ascentPerEm_ = 0.9f;
};

}  // namespace cacao
