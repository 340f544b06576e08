/*
 * Shows the game's running counts in two columns, this season and the whole lifetime, and keeps
 * them current while the page is open. Awake finds the text of each cell by name in the template,
 * Read gathers the figures, and Update compares them with those last drawn and calls Draw only
 * when something shown would differ. A cell's place is its row number, then 0 for the season or 1
 * for the lifetime, and the figures and the texts must both keep to that order.
 */
#include "game/pages/StatisticsPage.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/state/RateText.h"
#include "game/state/Season.h"
#include "game/state/Tally.h"
#include "game/timing/PlaneTween.h"
#include "game/upgrades/ShortTime.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(StatisticsPage)

namespace {

using Row = StatisticsPage::Row;
using Count = Tally::Count;

// Picks how FigureText writes a row's figure.
enum class Kind { Number, Time, Rate };

struct RowShape {
  Row row;
  const char* name;
  Kind kind;
};

// RowName looks an entry up by its row's number, so the entries must stand in the order of the Row
// enum. The names are also the names of the template's row objects, which Awake searches for.
constexpr RowShape kRowShapes[StatisticsPage::kRows] = {
    {Row::CoinsEarned, "CoinsEarned", Kind::Number}, {Row::BoxesPacked, "BoxesPacked", Kind::Number},
    {Row::CocoaPicked, "CocoaPicked", Kind::Number}, {Row::TruckSales, "TruckSales", Kind::Number},
    {Row::TimePlayed, "TimePlayed", Kind::Time},     {Row::TimeAway, "TimeAway", Kind::Time},
    {Row::BestIncome, "BestIncome", Kind::Rate},     {Row::SeasonsSold, "SeasonsSold", Kind::Number},
    {Row::BeansHeld, "BeansHeld", Kind::Number},     {Row::FreeCoinCars, "FreeCoinCars", Kind::Number},
    {Row::OffersTaken, "OffersTaken", Kind::Number},
};

// A figure a scope does not have: the sales of the works end a season, so a season has sold
// none, and the beans belong to no season.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kNoneText = "–";

// Turns a row into its place in the figures, the texts and the table above, so the enum's values
// must run from 0 without gaps.
std::size_t Index(Row row) { return static_cast<std::size_t>(row); }

void BothScopes(StatisticsPage::Figures& figures, Row row, Count count) {
  figures[Index(row)] = {Tally::Read(count, Tally::Scope::Season), Tally::Read(count, Tally::Scope::Lifetime)};
}

// A time as the rows write it; a span never begun is "0s" rather than "< 1 s".
std::string TimeText(double seconds) {
  // Anything under one second takes the path below, so 0.4 s is written as zero seconds too, while
  // 1.0 already goes to ShortTime.
  if (seconds >= 1.0) return ShortTime::Text(seconds);
  std::string text;
  LocalizationText::AppendWithParams(text, LocalizationControl::Instance().GetString(LocalizationIds::time_seconds),
                                     {"0", "0"});
  return text;
}

std::string RateFigure(double perSecond) {
  std::string text;
  const std::string figure = RateText::PerSecond(static_cast<float>(perSecond));
  LocalizationText::AppendWithParams(text, LocalizationControl::Instance().GetString(LocalizationIds::stats_per_second),
                                     {figure});
  return text;
}

// The test for a missing figure comes first, so no formatter is handed a NaN. Number leaves the
// switch for the shared return at the end.
std::string FigureText(Kind kind, double figure) {
  if (std::isnan(figure)) return kNoneText;
  switch (kind) {
    case Kind::Time:
      return TimeText(figure);
    case Kind::Rate:
      return RateFigure(figure);
    case Kind::Number:
      break;
  }
  return NumUtil::NumToString(figure);
}

// A NaN is unequal even to itself. Without the separate test the season cells of SeasonsSold and
// BeansHeld, which hold kNone in every reading, would count as changed and the page would be drawn
// again each frame.
bool SameFigures(const StatisticsPage::Figures& a, const StatisticsPage::Figures& b) {
  for (std::size_t r = 0; r < a.size(); ++r) {
    for (std::size_t s = 0; s < 2; ++s) {
      const bool bothNone = std::isnan(a[r][s]) && std::isnan(b[r][s]);
      if (!bothNone && a[r][s] != b[r][s]) return false;
    }
  }
  return true;
}

}  // namespace

const char* StatisticsPage::RowName(Row row) { return kRowShapes[Index(row)].name; }

void StatisticsPage::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("plane", plane)("seasonHeader", seasonHeader)("rows", rows);
}

// A cell whose row or text is not found is stored as null, and Draw and Shown allow for that. The
// template needs a child named after each row, holding "SeasonValue" and "LifetimeValue".
void StatisticsPage::Awake() {
  if (!rows) return;
  for (const RowShape& shape : kRowShapes) {
    Transform* row = rows->transform().Find(shape.name);
    for (const bool lifetime : {false, true}) {
      Transform* value = row ? row->Find(lifetime ? "LifetimeValue" : "SeasonValue") : nullptr;
      Text* text = value ? value->gameObject().GetComponent<Text>() : nullptr;
      // A template without the row would show the player a blank: the developer hears of it.
      if (!text)
        Log::Error("StatisticsPage: the template has no ", shape.name, lifetime ? " lifetime" : " season", " text");
      values_[Index(shape.row)][lifetime ? 1 : 0] = text;
    }
  }
}

void StatisticsPage::OnEnter() {
  PlaneTween::In(plane);
  // Clearing the flag makes the Update below draw even if the figures equal the last ones, so the
  // texts are filled on entry without waiting for the next frame.
  anyDrawn_ = false;
  Update();
  PageSounds::Open();
  AddEvent();
}

void StatisticsPage::OnExit() {
  PageSounds::Close();
  // The button is released before the frame scales out, since the page's object lives on until
  // that ends.
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void StatisticsPage::AddEvent() { WireButton(closeBtn, this, &StatisticsPage::OnCloseClicked, true); }

void StatisticsPage::RemoveEvent() { WireButton(closeBtn, this, &StatisticsPage::OnCloseClicked, false); }

// A second tap while the frame scales out would close the page under it too.
void StatisticsPage::OnCloseClicked() {
  if (closing_) return;
  // Not cleared here: leaving the page destroys its object, so one close is enough for it.
  closing_ = true;
  UIManager::Instance().PopPanel();
}

// Each row needs its own line here: the figures start at zero, so a row left out would show 0 and
// not the dash.
StatisticsPage::Figures StatisticsPage::Read() {
  Figures figures{};
  BothScopes(figures, Row::CoinsEarned, Count::CoinsEarned);
  BothScopes(figures, Row::BoxesPacked, Count::BoxesPacked);
  BothScopes(figures, Row::CocoaPicked, Count::CocoaPicked);
  BothScopes(figures, Row::TruckSales, Count::TruckSales);
  BothScopes(figures, Row::TimePlayed, Count::SecondsPlayed);
  BothScopes(figures, Row::TimeAway, Count::SecondsAway);
  BothScopes(figures, Row::BestIncome, Count::BestIncome);
  figures[Index(Row::SeasonsSold)] = {kNone, Tally::Read(Count::SeasonsSold, Tally::Scope::Lifetime)};
  figures[Index(Row::BeansHeld)] = {kNone, static_cast<double>(Season::Beans())};
  BothScopes(figures, Row::FreeCoinCars, Count::FreeCoinCars);
  BothScopes(figures, Row::OffersTaken, Count::OffersTaken);
  return figures;
}

// Every frame only reads the counts; the texts are built again when a figure moved.
void StatisticsPage::Update() {
  const Figures figures = Read();
  const int season = Season::Number();
  // The flag is tested first, so the remembered values are not compared before they are first
  // filled. The notation counts as a change because the same figure is then written differently,
  // and the season number because the column's header shows it.
  if (anyDrawn_ && SameFigures(figures, drawn_) && NumUtil::notation() == drawnNotation_ && season == drawnSeason_)
    return;
  anyDrawn_ = true;
  drawn_ = figures;
  drawnNotation_ = NumUtil::notation();
  drawnSeason_ = season;
  if (seasonHeader) {
    seasonHeader->id = LocalizationIds::stats_season_column;
    // Assigning replaces the old parameter, so the list stays at one entry however often this
    // runs. Refresh comes after the id and the parameter because it builds the text from them.
    seasonHeader->replaceParams.assign(1, NumUtil::NumToString(static_cast<std::int64_t>(season)));
    seasonHeader->Refresh();
  }
  Draw(figures);
}

void StatisticsPage::Draw(const Figures& figures) {
  for (const RowShape& shape : kRowShapes) {
    for (std::size_t scope = 0; scope < 2; ++scope) {
      Text* text = values_[Index(shape.row)][scope].get();
      if (!text) continue;
      std::string shown = FigureText(shape.kind, figures[Index(shape.row)][scope]);
      // Only a text that differs is written, so when the coins alone move, the other rows' texts
      // are left untouched.
      if (text->text != shown) text->text = std::move(shown);
    }
  }
}

// Null when Awake did not find the cell's text.
Text* StatisticsPage::Value(Row row, bool lifetime) const { return values_[Index(row)][lifetime ? 1 : 0].get(); }

// Returns the text as last drawn, not a fresh reading of the count; a cell without a text gives an
// empty string.
std::string StatisticsPage::Shown(Row row, bool lifetime) const {
  const Text* text = Value(row, lifetime);
  return text ? text->text : "";
}

}  // namespace cacao
