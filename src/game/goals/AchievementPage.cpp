/*
 * Shows the achievements a page at a time in the fixed set of row objects the template provides.
 * OnEnter shows the first page and wires the buttons; the arrows go through ShowPage, which clamps
 * the index, and Fill writes the rows, the page number and the arrows' state. Update repeats Fill
 * so the open page keeps up with the counts, and OnExit unwires the buttons before the closing
 * tween destroys the object.
 */
#include "game/goals/AchievementPage.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/goals/AchievementRow.h"
#include "game/state/AchievementModel.h"
#include "game/timing/PlaneTween.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AchievementPage)

void AchievementPage::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("plane", plane)("rowBox", rowBox)("prevBtn", prevBtn)("nextBtn", nextBtn);
  f("pageText", pageText)("shopBtn", shopBtn);
}

void AchievementPage::OnEnter() {
  PlaneTween::In(plane);
  ShowPage(0);
  PageSounds::Open();
  AddEvent();
}

void AchievementPage::OnExit() {
  PageSounds::Close();
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void AchievementPage::AddEvent() { ConnectButtons(true); }

void AchievementPage::RemoveEvent() { ConnectButtons(false); }

void AchievementPage::ConnectButtons(bool connect) {
  WireButton(closeBtn, this, &AchievementPage::OnCloseClicked, connect);
  WireButton(prevBtn, this, &AchievementPage::OnPrevClicked, connect);
  WireButton(nextBtn, this, &AchievementPage::OnNextClicked, connect);
  WireButton(shopBtn, this, &AchievementPage::OnShopClicked, connect);
}

std::vector<AchievementRow*> AchievementPage::Rows() const {
  std::vector<AchievementRow*> rows;
  if (!rowBox) return rows;
  // Children without an AchievementRow are passed over, so the box may hold other objects; the
  // order of the children is the order on the page.
  for (Transform* child : rowBox->transform().children()) {
    if (auto* row = child->gameObject().GetComponent<AchievementRow>()) rows.push_back(row);
  }
  return rows;
}

int AchievementPage::PageCount() const {
  // At least one row is assumed, which keeps the division below valid when the box is missing or
  // empty.
  const int perPage = std::max<int>(1, static_cast<int>(Rows().size()));
  const int count = static_cast<int>(AchievementModel::Instance().achievements().size());
  // Rounds up, so 23 achievements on 5 rows give (23 + 4) / 5 = 5 pages; an empty list still
  // counts as one page.
  return std::max(1, (count + perPage - 1) / perPage);
}

void AchievementPage::ShowPage(int page) {
  // PageCount is never below 1, so the upper bound is never below 0, as clamp requires.
  page_ = std::clamp(page, 0, PageCount() - 1);
  Fill();
}

void AchievementPage::Fill() {
  const auto& all = AchievementModel::Instance().achievements();
  const std::vector<AchievementRow*> rows = Rows();
  // With 5 rows, page 2 starts at index 10. On a last page that is not full, the rows past the end
  // of the list are hidden.
  const std::size_t first = static_cast<std::size_t>(page_) * rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool shown = first + i < all.size();
    rows[i]->gameObject().SetActive(shown);
    if (shown) rows[i]->Show(all[first + i]);
  }
  const int pages = PageCount();
  if (pageText) {
    const std::string text = std::to_string(page_ + 1) + " / " + std::to_string(pages);
    if (pageText->text != text) pageText->text = text;
  }
  if (prevBtn) prevBtn->interactable = page_ > 0;
  if (nextBtn) nextBtn->interactable = page_ + 1 < pages;
}

void AchievementPage::Update() { Fill(); }

void AchievementPage::OnPrevClicked() { ShowPage(page_ - 1); }

void AchievementPage::OnNextClicked() { ShowPage(page_ + 1); }

void AchievementPage::OnCloseClicked() { UIManager::Instance().PopPanel(); }

void AchievementPage::OnShopClicked() { UIManager::Instance().PushPanel(UIType::DiamondShopPage); }

}  // namespace cacao
