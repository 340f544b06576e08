#pragma once
#include <optional>
#include <string>

#include "game/services/ServiceValue.h"

namespace cacao {

// The game's layer over its analytics: advertisement callbacks, level progressions and
// custom events become the analytics service's event kinds under fixed naming rules. The
// service here is the local events log (AnalyticsLog): nothing leaves the machine.
class GAUtil {
 public:
  enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived };
  enum class GAAdType { Interstitial, RewardedVideo, Banner };
  enum class GAProgressionStatus { Start, Complete, Fail };

  static void InitGA();
  static bool initialised();

  static void Event_IntersitialAds(GAAdAction action, const std::string& id);
  static void Event_RewardsAds(GAAdAction action, const std::string& id);
  static void Event_BannerAds(GAAdAction action, const std::string& id);

  static void Event_LevelStart(int level, const std::string& chapter);
  static void Event_LevelCompleted(int level, const std::string& chapter);
  static void Event_LevelFailed(int level, const std::string& chapter);

  static void Event_IAP(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                        const std::string& cartType);

  // Design events: the name alone; one text entry joined into the identifier; one number
  // entry joined by its key with the number as the value; one entry of another kind sends
  // nothing; no entry or several carry the whole map as fields. Failures are logged, never
  // thrown.
  static void CustomEvent(const std::string& eventName, const std::optional<ServiceValues>& kv);

 private:
  static void AdEvent(GAAdAction action, GAAdType type, const char* sdkName, const std::string& placement);
  static void Progression(GAProgressionStatus status, int level, const std::string& chapter);
};

}  // namespace cacao
