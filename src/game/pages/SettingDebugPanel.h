#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace cacao {

// The developers' corner of the settings page: a switch for real advertisements (the
// plugin manager's isShowAds, in memory only) and a button that adds 100,000,000 coins.
class SettingDebugPanel : public Component {
  CACAO_COMPONENT(SettingDebugPanel)

 public:
  static constexpr float kDebugCoins = 100000000.0f;

  Ref<Toggle> showAds;
  Ref<Button> addCoinBtn;

  void Fields(JsonFields& f) override;
  void AddCoin();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnShowAdsChanged(bool show);
};

}  // namespace cacao
