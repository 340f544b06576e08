#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"

namespace cacao {

class AchievementRow;

// The achievements page, opened from the main page: every achievement of the sheet in order,
// a page of rows at a time (the rows the template holds), each with its progress and, once
// reached, its date; the arrows turn the pages. The rows follow the counts while it is open.
class AchievementPage : public UIBase {
  CACAO_COMPONENT(AchievementPage)

 public:
  Ref<Button> closeBtn;
  RectRef plane;
  Ref<GameObject> rowBox;  // the rows, in order
  Ref<Button> prevBtn;
  Ref<Button> nextBtn;
  Ref<Text> pageText;
  Ref<Button> shopBtn;  // the diamond shop

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  int PageCount() const;
  int CurrentPage() const { return page_; }
  // Shows page `page` (from 0), kept within the pages there are.
  void ShowPage(int page);
  std::vector<AchievementRow*> Rows() const;

  void OnPrevClicked();
  void OnNextClicked();
  void OnCloseClicked();
  void OnShopClicked();

 protected:
  void Update() override;

 private:
  void ConnectButtons(bool connect);
  void Fill();

  int page_ = 0;
};

}  // namespace cacao
