/*
 * Lists the diamond shop's items in the template's rows beside the balance held. OnEnter fills the
 * rows and then wires the close button and each row's buy button; purchases are handled by the
 * row, not here. Update refills every frame, so a changed balance shows without any notice from
 * the purchase.
 */
#include "game/goals/DiamondShopPage.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"
#include "game/goals/DiamondShopRow.h"
#include "game/state/DiamondShopModel.h"
#include "game/state/GameData.h"
#include "game/timing/PlaneTween.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(DiamondShopPage)

namespace {

// Includes the hidden rows, which Fill needs in order to show them again and the wiring needs to
// reach every button.
std::vector<DiamondShopRow*> AllRows(const Ref<GameObject>& box) {
  std::vector<DiamondShopRow*> rows;
  if (!box) return rows;
  for (Transform* child : box->transform().children()) {
    if (auto* row = child->gameObject().GetComponent<DiamondShopRow>()) rows.push_back(row);
  }
  return rows;
}

}  // namespace

void DiamondShopPage::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("plane", plane)("rowBox", rowBox)("diamondsText", diamondsText);
}

void DiamondShopPage::OnEnter() {
  PlaneTween::In(plane);
  // Comes before AddEvent, so each shown row has been given its item before its buy button is
  // wired.
  Fill();
  PageSounds::Open();
  AddEvent();
}

void DiamondShopPage::OnExit() {
  PageSounds::Close();
  // Unwired before the closing tween, so the buttons no longer call their handlers while the plane
  // moves out.
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void DiamondShopPage::AddEvent() { ConnectButtons(true); }

void DiamondShopPage::RemoveEvent() { ConnectButtons(false); }

void DiamondShopPage::ConnectButtons(bool connect) {
  WireButton(closeBtn, this, &DiamondShopPage::OnCloseClicked, connect);
  // Hidden rows are wired too, so connecting and disconnecting cover the same buttons whichever
  // rows are active at the time.
  for (DiamondShopRow* row : AllRows(rowBox)) WireButton(row->buyBtn, row, &DiamondShopRow::OnBuyClicked, connect);
}

std::vector<DiamondShopRow*> DiamondShopPage::Rows() const {
  std::vector<DiamondShopRow*> shown;
  for (DiamondShopRow* row : AllRows(rowBox)) {
    if (row->gameObject().activeSelf()) shown.push_back(row);
  }
  return shown;
}

void DiamondShopPage::Fill() {
  const auto& items = DiamondShopModel::Instance().items();
  const std::vector<DiamondShopRow*> rows = AllRows(rowBox);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Item i goes to row i, with no paging: 3 items on 5 rows hide the last two, while items
    // beyond the number of rows are not listed.
    const bool shown = i < items.size();
    rows[i]->gameObject().SetActive(shown);
    if (shown) rows[i]->Show(items[i]);
  }
  if (diamondsText) {
    const std::string held = std::to_string(GameData::GameDiam());
    if (diamondsText->text != held) diamondsText->text = held;
  }
}

void DiamondShopPage::Update() { Fill(); }

void DiamondShopPage::OnCloseClicked() { UIManager::Instance().PopPanel(); }

}  // namespace cacao
