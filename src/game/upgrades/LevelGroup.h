#pragma once
#include <string_view>
#include <vector>

namespace cacao {

// The levels one press of a row's buy button buys, and what they cost together. A row
// lists the costs of the levels ahead of it that the area's stage lets the player buy
// (CostsAhead, when the row is set up), then picks the group from that list with the
// page's switch and the balance (Of, again on every coin change while the switch is on max).
struct LevelGroup {
  int levels = 0;     // 0: nothing ahead to buy
  float cost = 0.0f;  // the levels' costs added up

  bool operator==(const LevelGroup&) const = default;

  // Into `out` (cleared first): the cost of each level ahead of `level`, in order, as far as
  // the area at `areaStage` allows: the next level always (the row found it open), then
  // every further one whose row belongs to a stage the area has reached, to the sheet's end.
  static void CostsAhead(std::string_view sheet, int level, int areaStage, std::vector<float>& out);

  // The group for a switch at `amount` (BuyAmount): that many levels, fewer where the list
  // ends; at max, as many as `coins` are strictly more than, and the next level alone when
  // not even that one is affordable (the button then shows what the player saves up for).
  static LevelGroup Of(const std::vector<float>& costsAhead, int amount, float coins);
};

}  // namespace cacao
