/*
 * Packs glyph bitmaps into horizontal shelves and records, separately for each reader, the area
 * changed since it last asked. Allocate only reserves room: the caller writes the pixels and then
 * calls MarkDirty. Clear empties the shelves, raises the generation and marks the whole image
 * dirty.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace cacao {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of each other's filtered edges
}

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0) {}

bool GlyphAtlas::Allocate(int w, int h, Region& out) {
  const int pw = w + kPadding;
  const int ph = h + kPadding;
  if (pw > width_ || ph > height_) return false;
  // The lowest shelf that fits wastes the least height.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_) {
    if (s.height >= ph && s.x + pw <= width_ && (!best || s.height < best->height)) best = &s;
  }
  if (!best) {
    if (nextShelfY_ + ph > height_) return false;
    // The first bitmap fixes a shelf's height: h = 18 opens one 19 high, which later takes bitmaps
    // of up to 18 rows.
    shelves_.push_back(Shelf{nextShelfY_, ph, 0});
    nextShelfY_ += ph;
    best = &shelves_.back();
  }
  out = Region{best->x, best->y, w, h};
  best->x += pw;
  return true;
}

void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  shelves_.clear();
  nextShelfY_ = 0;
  ++generation_;
  MarkDirty(Region{0, 0, width_, height_});
}

void GlyphAtlas::MarkDirty(const Region& r) {
  if (r.w <= 0 || r.h <= 0) return;
  for (Dirty& d : readers_) {
    if (!d.any) {
      d = Dirty{r, true};
      continue;
    }
    // Grows to the box around both areas: x 0 to 10 joined with x 30 to 40 gives 0 to 40, gap
    // included.
    const int x0 = std::min(d.region.x, r.x), y0 = std::min(d.region.y, r.y);
    const int x1 = std::max(d.region.x + d.region.w, r.x + r.w), y1 = std::max(d.region.y + d.region.h, r.y + r.h);
    d.region = Region{x0, y0, x1 - x0, y1 - y0};
  }
}

GlyphAtlas::Reader GlyphAtlas::AddReader() {
  readers_.push_back(Dirty{Region{0, 0, width_, height_}, true});
  return static_cast<Reader>(readers_.size() - 1);
}

GlyphAtlas::Region GlyphAtlas::TakeDirty(Reader reader) {
  if (reader < 0 || static_cast<std::size_t>(reader) >= readers_.size()) return Region{0, 0, width_, height_};
  Dirty& d = readers_[static_cast<std::size_t>(reader)];
  const Region r = d.any ? d.region : Region{};
  d.any = false;
  return r;
}

}  // namespace cacao
