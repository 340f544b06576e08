#pragma once
#include <functional>
#include <string>

namespace cacao {

enum class AdFormat { Rewarded = 0, Interstitial = 1, Banner = 2 };

struct AdReward {
  std::string label;
  int amount = 0;
};

// One advertisement request of the publisher's kit: what it is shown for and the callbacks
// through which the kit reports what happened, always on the main thread.
struct AdRequest {
  bool sendKitAnalytics = false;  // a vendor kit would add events of its own; the local kit keeps none
  std::string placement;
  int level = 0;
  std::function<void(const std::string& adUnitId)> onDisplayed;
  std::function<void(const std::string& adUnitId)> onClicked;
  std::function<void(const std::string& adUnitId)> onHidden;
  std::function<void(const std::string& adUnitId, int errorCode)> onFailedToDisplay;
  std::function<void(const std::string& adUnitId, const AdReward& reward)> onRewardReceived;  // rewarded only
};

}  // namespace cacao
