#pragma once
#include <array>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"
#include "game/state/NumUtil.h"

namespace cacao {

class LocalizationText;

// What the player has done, this season and over every season, side by side: the coins, the
// boxes, the cocoa, the trucks' sales, the time played and the time away paid, the best income,
// the sales of the works and the beans they left, the free-coin cars and the offers taken. The
// figures are the counts as the save holds them, written in the player's notation; they follow
// the game while the page is open (the trucks keep selling behind it). Opened with
// UIManager::PushPanel(UIType::StatisticsPage), from the settings page's button.
class StatisticsPage : public UIBase {
  CACAO_COMPONENT(StatisticsPage)

 public:
  // The page's rows, top to bottom; each is an object under `rows` named after the row, with
  // the texts "SeasonValue" and "LifetimeValue".
  enum class Row {
    CoinsEarned,
    BoxesPacked,
    CocoaPicked,
    TruckSales,
    TimePlayed,
    TimeAway,
    BestIncome,
    SeasonsSold,
    BeansHeld,
    FreeCoinCars,
    OffersTaken,
  };
  static constexpr int kRows = 11;
  static const char* RowName(Row row);

  Ref<Button> closeBtn;
  RectRef plane;
  Ref<LocalizationText> seasonHeader;
  Ref<GameObject> rows;

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  void OnCloseClicked();

  // The text a row shows for the season or for all time, as drawn now ("" without the row).
  std::string Shown(Row row, bool lifetime) const;

  // Both figures of every row, as read from the counts; a row without a season figure is NaN there.
  using Figures = std::array<std::array<double, 2>, kRows>;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static Figures Read();
  void Draw(const Figures& figures);
  Text* Value(Row row, bool lifetime) const;

  std::array<std::array<Ref<Text>, 2>, kRows> values_;
  Figures drawn_{};
  bool anyDrawn_ = false;
  NumUtil::Notation drawnNotation_ = NumUtil::Notation::Short;
  int drawnSeason_ = 0;
  bool closing_ = false;
};

}  // namespace cacao
