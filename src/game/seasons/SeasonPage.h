#pragma once
#include <optional>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"
#include "game/seasons/SeasonForecast.h"

namespace cacao {

class LocalizationText;

// The office's offer to sell the works: the golden beans held, the beans a sale gives now, the
// income multiplier now and after it, and how much sooner the next season reaches its last
// stage. A sale starts the season again, so the page's sell button only asks; the
// confirmation's sells, once, and "Keep playing" leaves everything as it is.
class SeasonPage : public UIBase {
  CACAO_COMPONENT(SeasonPage)

 public:
  Ref<Button> closeBtn;
  RectRef plane;
  Ref<GameObject> figures;
  Ref<LocalizationText> beansText;
  Ref<LocalizationText> gainText;
  Ref<LocalizationText> multiplierText;
  Ref<LocalizationText> forecastText;
  Ref<Button> sellBtn;
  Ref<GameObject> confirm;
  Ref<Button> confirmSellBtn;
  Ref<Button> keepBtn;

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  // The first step: the figures give way to the question.
  void OnSellClicked();
  // The second: the sale itself, while it is still offered.
  void OnConfirmClicked();
  void OnKeepClicked();
  void OnCloseClicked();

  bool Confirming() const;

 protected:
  void Update() override;

 private:
  void ConnectButtons(bool connect);
  // The figures as the season stands; the forecast is worked out again only when the beans a
  // sale gives have changed (the trucks keep selling while the page is open).
  void ShowFigures();
  void ShowForecast(int beansAfter);

  int shownGain_ = -1;
  bool sold_ = false;
  // The season at ×1, played once per page: the tables do not change while it is open, and a
  // multiplier only scales every income alike, so each figure is this time over its multiplier.
  std::optional<SeasonForecast::Result> plainSeason_;
};

}  // namespace cacao
