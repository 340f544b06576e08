/*
 * Loads the fonts named in a JSON list, picks the face that can draw each character and keeps the
 * rasterised results in one atlas. Load must succeed before glyphs or metrics are asked for, since
 * both index straight into the face list. Glyph resolves a face through FaceFor, draws through
 * Rasterise and caches the result; a cached entry whose generation differs from the atlas's is
 * drawn again. MetricsOf makes the same face choice without touching the atlas.
 */
#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

// Where Debian puts the two fonts, for a build whose font list is missing.
const char* const kDefaultList = R"({"fonts": [
  {"name": "DejaVuSans", "file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
  {"name": "DroidSansFallback", "file": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"},
  {"name": "NanumGothic", "file": "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"}]})";

// Packs the code point into bits 0 to 23, the size into bits 24 to 39 and the face above them.
// Face 1, size 32 and code point 0x41 give 0x10020000041. A size must stay below 65536, or it
// would spill into the face bits.
std::uint64_t GlyphKey(int face, char32_t codePoint, int pixelSize) {
  return (static_cast<std::uint64_t>(face) << 40) | (static_cast<std::uint64_t>(pixelSize) << 24) |
         static_cast<std::uint64_t>(codePoint & 0xFFFFFF);
}

}  // namespace

FontLibrary& FontLibrary::Current() {
  static FontLibrary library;
  return library;
}

bool FontLibrary::Load() {
  if (attempted_) return loaded();
  // Set before any reading, so a failed load is not tried again until Reset.
  attempted_ = true;
  std::optional<std::string> list = Resources::LoadText("Fonts/Fonts");
  if (!list)
    Log::Warning(
        "the font list Fonts/Fonts is missing; trying the system's DejaVu Sans, Droid Sans Fallback and Nanum Gothic");
  LoadList(list ? *list : std::string(kDefaultList));
  if (faces_.empty()) Log::Error(failure_);
  return loaded();
}

void FontLibrary::LoadList(const std::string& text) {
  nlohmann::json node = ParseJsonText(text).value;
  std::string tried;
  if (node.is_object() && node["fonts"].is_array()) {
    for (const auto& entry : node["fonts"]) {
      const std::string name = entry.value("name", "");
      const std::string file = entry.value("file", "");
      std::string why;
      if (auto face = FontFace::Load(name, file, &why)) {
        faces_.push_back(std::move(face));
      } else {
        Log::Warning("font ", name, " cannot be read from ", file, " (", why, "); its texts use the other fonts");
        reportedNames_.push_back(name);  // one line per missing font, also when texts ask for it
        tried += (tried.empty() ? "" : ", ") + file;
      }
    }
  }
  if (faces_.empty())
    failure_ = "no font can be read (tried: " + (tried.empty() ? std::string("none listed") : tried) + ")";
}

int FontLibrary::FindFace(std::string_view name) {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->name() == name) return static_cast<int>(i);
  }
  // Names that failed in LoadList are already in this list and stay silent here. Index 0 comes
  // back even with no faces, so it is usable only once loaded() is true.
  if (std::find(reportedNames_.begin(), reportedNames_.end(), name) == reportedNames_.end()) {
    reportedNames_.emplace_back(name);
    if (!faces_.empty()) Log::Warning("font ", name, " is not available; its texts use ", faces_.front()->name());
  }
  return 0;
}

// Glyph index 0 means the face lacks the character. With three faces and primary 2 the order tried
// is 2, 0, 1; if none has it, the primary face is returned with glyph 0.
int FontLibrary::FaceFor(int primaryFace, char32_t codePoint, int& glyph) const {
  glyph = faces_[static_cast<std::size_t>(primaryFace)]->GlyphIndex(codePoint);
  if (glyph != 0) return primaryFace;
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (static_cast<int>(i) == primaryFace) continue;
    glyph = faces_[i]->GlyphIndex(codePoint);
    if (glyph != 0) return static_cast<int>(i);
  }
  glyph = 0;
  return primaryFace;
}

const GlyphInfo& FontLibrary::Glyph(int primaryFace, char32_t codePoint, int pixelSize) {
  auto [it, added] = glyphs_.try_emplace(GlyphKey(primaryFace, codePoint, pixelSize));
  GlyphInfo& g = it->second;
  if (added) {
    g.face = FaceFor(primaryFace, codePoint, g.glyph);
    g.advance = faces_[static_cast<std::size_t>(g.face)]->advanceWidth(g.glyph);
    Rasterise(g, pixelSize);
  } else if (g.generation != atlas_.generation()) {
    Rasterise(g, pixelSize);  // the atlas started over since this glyph was drawn
  }
  return g;
}

FontLibrary::Metrics FontLibrary::MetricsOf(int primaryFace, char32_t codePoint) {
  auto [it, added] = metrics_.try_emplace(GlyphKey(primaryFace, codePoint, 0));
  if (added) {
    int glyph = 0;
    it->second.face = FaceFor(primaryFace, codePoint, glyph);
    it->second.advance = faces_[static_cast<std::size_t>(it->second.face)]->advanceWidth(glyph);
  }
  return it->second;
}

void FontLibrary::Rasterise(GlyphInfo& g, int pixelSize) {
  const std::optional<FontFace::Image> image = faces_[static_cast<std::size_t>(g.face)]->Render(g.glyph, pixelSize);
  g.x0 = g.y0 = g.x1 = g.y1 = 0;
  g.region = {};
  // Stamped before the early return, so a blank glyph is not rendered again on every call.
  g.generation = atlas_.generation();
  if (!image || image->width <= 0 || image->rows <= 0 || !image->pixels) return;  // spaces, undrawable glyphs
  const int w = image->width, h = image->rows;
  g.x0 = image->left;
  // The rasteriser counts top upwards while the box runs down: top 12 with 15 rows gives y0 = -12
  // and y1 = 3.
  g.y0 = -image->top;
  g.x1 = g.x0 + w;
  g.y1 = g.y0 + h;
  if (!atlas_.Allocate(w, h, g.region)) {
    // Clearing discards the pixels of every other cached glyph too; their older generation makes
    // Glyph redraw them when next asked.
    atlas_.Clear();
    g.generation = atlas_.generation();
    if (!atlas_.Allocate(w, h, g.region)) return;  // larger than the whole atlas: drawn as nothing
  }
  for (int y = 0; y < h; ++y) {
    const unsigned char* from = image->pixels + static_cast<std::ptrdiff_t>(y) * image->pitch;
    std::copy(from, from + w, atlas_.Row(g.region.y + y) + g.region.x);
  }
  atlas_.MarkDirty(g.region);
}

// References returned by Glyph and face() end here.
void FontLibrary::Reset() {
  faces_.clear();
  glyphs_.clear();
  metrics_.clear();
  reportedNames_.clear();
  atlas_.Clear();
  failure_.clear();
  attempted_ = false;
}

}  // namespace cacao
