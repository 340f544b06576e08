// The font loader on any bytes: a font FreeType refuses is skipped; one it takes must map
// characters and draw glyphs without reading past its bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/FontFace.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  std::string why;
  std::unique_ptr<cacao::FontFace> face = cacao::FontFace::FromBytes("fuzz", std::move(bytes), "fuzz.ttf", &why);
  if (!face) return 0;
  volatile float metrics = face->EmScale(32.0f) + face->lineHeightPerEm() + face->ascentPerEm();
  (void)metrics;
  for (char32_t codePoint : {U'A', U'g', U'0', U'\u00e9', U'\u4e2d', U'\uac00', U'\U0001f600'}) {
    const int glyph = face->GlyphIndex(codePoint);
    face->advanceWidth(glyph);
    for (int pixels : {9, 24}) {
      if (auto image = face->Render(glyph, pixels)) {
        volatile unsigned sum = 0;
        for (int row = 0; row < image->rows; ++row) {
          for (int x = 0; x < image->width; ++x) sum = sum + image->pixels[row * image->pitch + x];
        }
      }
    }
  }
  return 0;
}
