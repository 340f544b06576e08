/*
 * Connects the debug switch to the plugin manager's advertisement flag and the debug button to the
 * coin balance. Start shows the current flag before it listens, and OnDestroy removes both
 * listeners.
 */
#include "game/pages/SettingDebugPanel.h"

#include "engine/scene/SceneFields.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SettingDebugPanel)

void SettingDebugPanel::Fields(JsonFields& f) { f("showAds", showAds)("addCoinBtn", addCoinBtn); }

void SettingDebugPanel::Start() {
  if (showAds) {
    // Set without a notification, so opening the panel does not write the flag back. With no
    // plugin manager the switch keeps the state it already has.
    if (const PluginManager* plugins = PluginManager::Instance()) showAds->SetIsOnWithoutNotify(plugins->isShowAds());
    showAds->onValueChanged.AddListener(UIAction<bool>::Of(this, &SettingDebugPanel::OnShowAdsChanged));
  }
  if (addCoinBtn) addCoinBtn->onClick.AddListener(UIAction<>::Of(this, &SettingDebugPanel::AddCoin));
}

void SettingDebugPanel::OnDestroy() {
  if (showAds) showAds->onValueChanged.RemoveListener(UIAction<bool>::Of(this, &SettingDebugPanel::OnShowAdsChanged));
  if (addCoinBtn) addCoinBtn->onClick.RemoveListener(UIAction<>::Of(this, &SettingDebugPanel::AddCoin));
}

void SettingDebugPanel::OnShowAdsChanged(bool show) {
  if (PluginManager* plugins = PluginManager::Instance()) plugins->SetIsShowAds(show);
}

void SettingDebugPanel::AddCoin() { GameData::SetGameCoin(GameData::GameCoin() + kDebugCoins); }

}  // namespace cacao
