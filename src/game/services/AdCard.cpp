/*
 * Runs one sponsored break and reports its end once to PublisherKit. Begin sets the time left,
 * Update counts it down, and ShowState turns it into the visible button and the countdown line.
 * The close button, the skip button and OnDestroy share closed_, so whichever ends the break first
 * reports it and the others stay silent.
 */
#include "game/services/AdCard.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"
#include "game/localization/LocalizationIds.h"
#include "game/services/PublisherKit.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AdCard)

void AdCard::Fields(JsonFields& f) {
  f("countdownText", countdownText)("bodyBtn", bodyBtn)("closeBtn", closeBtn)("skipBtn", skipBtn);
}

// The labels are written while every button is still shown, so the close button has its
// text from the moment it appears.
void AdCard::FillTexts() {
  std::vector<LocalizationText*> texts;
  gameObject().GetComponentsInChildren(texts, true);
  for (LocalizationText* text : texts) {
    if (!text->id.empty()) text->Refresh();
  }
}

void AdCard::Begin(bool rewarded) {
  FillTexts();
  rewarded_ = rewarded;
  // With 0 left an unrewarded break can be closed at once, and Update has nothing to count.
  remaining_ = rewarded ? kSeconds : 0.0f;
  shownSeconds_ = -1;
  ShowState();
}

bool AdCard::CanClose() const { return remaining_ <= 0.0f; }

void AdCard::Start() {
  FillTexts();
  if (closeBtn) closeBtn->onClick.AddListener(UIAction<>::Of(this, &AdCard::OnCloseClicked));
  if (skipBtn) skipBtn->onClick.AddListener(UIAction<>::Of(this, &AdCard::OnSkipClicked));
  if (bodyBtn) bodyBtn->onClick.AddListener(UIAction<>::Of(this, &AdCard::OnBodyClicked));
  ShowState();
}

void AdCard::OnDestroy() {
  if (closeBtn) closeBtn->onClick.RemoveListener(UIAction<>::Of(this, &AdCard::OnCloseClicked));
  if (skipBtn) skipBtn->onClick.RemoveListener(UIAction<>::Of(this, &AdCard::OnSkipClicked));
  if (bodyBtn) bodyBtn->onClick.RemoveListener(UIAction<>::Of(this, &AdCard::OnBodyClicked));
  // A card taken away by anything but its buttons still ends the break, without a reward.
  if (!closed_) {
    // Set before the kit is called, here and in the button handlers, so a card destroyed during
    // that call does not report twice.
    closed_ = true;
    if (PublisherKit* kit = PublisherKit::Live()) kit->CardClosed(false);
  }
}

// The game's clock stands still behind the card: the countdown runs on real time.
void AdCard::Update() {
  if (remaining_ <= 0.0f) return;
  remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
  ShowState();
}

void AdCard::ShowState() {
  const bool done = CanClose();
  if (closeBtn) closeBtn->gameObject().SetActive(done);
  if (skipBtn) skipBtn->gameObject().SetActive(!done);
  LocalizationText* line = countdownText.get();
  if (!line) return;
  if (!rewarded_) {
    if (line->text()) line->text()->text.clear();
    return;
  }
  // Rounded up: 4.2 s left shows 5 and 0.3 s shows 1, so 0 appears only when done. The change to
  // the ready text thus comes with a new number and passes the check below, which skips the
  // refresh in frames where the number stays the same.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  line->id = done ? LocalizationIds::ad_reward_ready : LocalizationIds::ad_reward_in;
  line->replaceParams = {std::to_string(seconds)};
  line->Refresh();
}

void AdCard::OnCloseClicked() {
  if (closed_ || !CanClose()) return;
  closed_ = true;
  // An unrewarded break reports true here as well.
  if (PublisherKit* kit = PublisherKit::Live()) kit->CardClosed(true);
}

void AdCard::OnSkipClicked() {
  if (closed_) return;
  closed_ = true;
  if (PublisherKit* kit = PublisherKit::Live()) kit->CardClosed(false);
}

void AdCard::OnBodyClicked() {
  if (PublisherKit* kit = PublisherKit::Live()) kit->CardClicked();
}

}  // namespace cacao
