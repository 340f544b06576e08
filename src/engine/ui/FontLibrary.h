#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

namespace cacao {

// One glyph as texts use it: which face drew it, where it sits in the atlas, and its box
// relative to the pen on the baseline in raster pixels (y down, as the rasteriser gives).
struct GlyphInfo {
  int face = 0;
  int glyph = 0;
  int advance = 0;  // font units of `face`
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GlyphAtlas::Region region;
  std::uint32_t generation = 0;
};

// The game's fonts and the glyph atlas. The fonts come from the list "Fonts/Fonts"
// ({"fonts": [{"name": "DejaVuSans", "file": "/usr/share/..."}]}); each text names one as
// its font and the others stand in, in list order, for characters it lacks (DejaVu Sans
// draws Latin and Cyrillic, Droid Sans Fallback Chinese and Japanese, Nanum Gothic Korean).
// A font that cannot be read is left out with one log line; Load fails only when no font
// at all can be read. Glyphs are rasterised on first use and kept until the atlas fills.
class FontLibrary {
 public:
  static FontLibrary& Current();

  // Reads the font list and the fonts (once; later calls report the first result).
  bool Load();
  bool loaded() const { return !faces_.empty(); }
  // Why Load failed: names every file that was tried.
  const std::string& failure() const { return failure_; }

  int faceCount() const { return static_cast<int>(faces_.size()); }
  const FontFace& face(int index) const { return *faces_[static_cast<std::size_t>(index)]; }
  // The face of a font name; an unknown or missing name gives the first face (logged once).
  int FindFace(std::string_view name);

  // The glyph for a character in a text whose font is `primaryFace`, rasterised at
  // `pixelSize` pixels per em. Characters no face draws use the primary face's box glyph.
  const GlyphInfo& Glyph(int primaryFace, char32_t codePoint, int pixelSize);
  // Which face draws a character and its advance in that face's units, without drawing it
  // (for measuring a text at many sizes).
  struct Metrics {
    int face = 0;
    int advance = 0;
  };
  Metrics MetricsOf(int primaryFace, char32_t codePoint);
  GlyphAtlas& atlas() { return atlas_; }
  std::size_t cachedGlyphCount() const { return glyphs_.size(); }

  // Drops the fonts and glyphs (tests that swap the list).
  void Reset();

 private:
  FontLibrary() = default;
  int FaceFor(int primaryFace, char32_t codePoint, int& glyph) const;
  void Rasterise(GlyphInfo& g, int pixelSize);
  void LoadList(const std::string& text);

  std::vector<std::unique_ptr<FontFace>> faces_;
  std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
  std::unordered_map<std::uint64_t, Metrics> metrics_;
  std::vector<std::string> reportedNames_;
  GlyphAtlas atlas_;
  std::string failure_;
  bool attempted_ = false;
};

}  // namespace cacao
