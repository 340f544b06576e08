#pragma once

namespace cacao {

// The panel types: what callers pass to UIManager::PushPanel and what the panel table
// "Doc/UITypeJson" maps to templates. "DoublePlane" names the class DoublePage.
struct UIType {
  static constexpr const char* MainPage = "MainPage";
  static constexpr const char* UpgradePage = "UpgradePage";
  static constexpr const char* OfflinePage = "OfflinePage";
  static constexpr const char* SettingPage = "SettingPage";
  static constexpr const char* FreeCoinPlane = "FreeCoinPlane";
  static constexpr const char* SpeedPlane = "SpeedPlane";
  static constexpr const char* DoublePlane = "DoublePlane";
  static constexpr const char* SeasonPage = "SeasonPage";
  static constexpr const char* StatisticsPage = "StatisticsPage";
  static constexpr const char* AchievementPage = "AchievementPage";
  static constexpr const char* DiamondShopPage = "DiamondShopPage";
};

}  // namespace cacao
