#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/localization/LocalizationText.h"

namespace cacao {

// The local sponsored break: a card over everything with a five-second countdown on real
// time (the game is frozen behind it). A rewarded break earns its reward only when watched
// to the end: its close button appears then, and the skip button closes it early without.
// An interstitial break has no reward and can be closed at once. A tap on the card's body
// counts as a click on the advertisement.
class AdCard : public Component {
  CACAO_COMPONENT(AdCard)

 public:
  static constexpr float kSeconds = 5.0f;

  Ref<LocalizationText> countdownText;  // "Reward in {0} s", then "Reward earned!"
  Ref<Button> bodyBtn;
  Ref<Button> closeBtn;
  Ref<Button> skipBtn;

  void Fields(JsonFields& f) override;

  void Begin(bool rewarded);
  bool rewarded() const { return rewarded_; }
  float remaining() const { return remaining_; }
  bool CanClose() const;

  void OnCloseClicked();
  void OnSkipClicked();
  void OnBodyClicked();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowState();
  void FillTexts();

  bool rewarded_ = true;
  float remaining_ = kSeconds;
  int shownSeconds_ = -1;
  bool closed_ = false;
};

}  // namespace cacao
