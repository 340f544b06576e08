/*
 * Turns the game's calls into AnalyticsEvent records whose identifiers are parts joined by colons.
 * The public advertisement and level calls each fix one or two arguments and go through AdEvent or
 * Progression, which build the record and pass it to Send. CustomEvent appends to the log itself,
 * since its record's shape depends on how many values it gets and of what type. The names returned
 * by the helpers below end up in the log, so changing one changes the identifiers of later events.
 */
#include "game/services/GAUtil.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/services/AnalyticsLog.h"

namespace cacao {
namespace {

bool g_initialised = false;

const char* ActionName(GAUtil::GAAdAction action) {
  switch (action) {
    case GAUtil::GAAdAction::Clicked:
      return "Clicked";
    case GAUtil::GAAdAction::Show:
      return "Show";
    case GAUtil::GAAdAction::FailedShow:
      return "FailedShow";
    case GAUtil::GAAdAction::RewardReceived:
      return "RewardReceived";
  }
  // Only a value outside the enumerators gets here; the event is then still written, with "?" in
  // its identifier.
  return "?";
}

const char* TypeName(GAUtil::GAAdType type) {
  switch (type) {
    case GAUtil::GAAdType::Interstitial:
      return "Interstitial";
    case GAUtil::GAAdType::RewardedVideo:
      return "RewardedVideo";
    case GAUtil::GAAdType::Banner:
      return "Banner";
  }
  return "?";
}

const char* StatusName(GAUtil::GAProgressionStatus status) {
  switch (status) {
    case GAUtil::GAProgressionStatus::Start:
      return "Start";
    case GAUtil::GAProgressionStatus::Complete:
      return "Complete";
    case GAUtil::GAProgressionStatus::Fail:
      return "Fail";
  }
  return "?";
}

// The visitor keeps the type the variant holds, so a number stays a number in the log and does not
// become text.
nlohmann::json ToJson(const ServiceValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// The other operations pass their values on as they are; what cannot be written is logged.
void Send(const AnalyticsEvent& event) { AnalyticsLog::Record(event); }

}  // namespace

void GAUtil::InitGA() {
  // Only initialised() reads this flag; events are recorded whether or not it is set.
  g_initialised = true;
  Log::Info("analytics started: events are kept in ", AnalyticsLog::kFileName, " in the data folder");
}

bool GAUtil::initialised() { return g_initialised; }

void GAUtil::AdEvent(GAAdAction action, GAAdType type, const char* sdkName, const std::string& placement) {
  // The identifier holds just the action and the type, such as "Show:Banner"; the placement is
  // found only in the fields.
  AnalyticsEvent event{
      "advertisement",
      std::string(ActionName(action)) + ":" + TypeName(type),
      std::nullopt,
      {{"action", ActionName(action)}, {"adType", TypeName(type)}, {"adSdkName", sdkName}, {"adPlacement", placement}}};
  Send(event);
}

// The names as the analytics dashboard has always shown them, "Intersitial" included.
void GAUtil::Event_IntersitialAds(GAAdAction action, const std::string& id) {
  AdEvent(action, GAAdType::Interstitial, "Intersitial", id);
}

void GAUtil::Event_RewardsAds(GAAdAction action, const std::string& id) {
  AdEvent(action, GAAdType::RewardedVideo, "Banner", id);
}

void GAUtil::Event_BannerAds(GAAdAction action, const std::string& id) {
  AdEvent(action, GAAdType::Banner, "Banner", id);
}

void GAUtil::Progression(GAProgressionStatus status, int level, const std::string& chapter) {
  // Level 3 of chapter "Main" started gives "Start:Main:Level3", and the same parts are repeated
  // singly in the fields.
  const std::string second = "Level" + std::to_string(level);
  Send({"progression",
        std::string(StatusName(status)) + ":" + chapter + ":" + second,
        std::nullopt,
        {{"status", StatusName(status)}, {"progression01", chapter}, {"progression02", second}}});
}

void GAUtil::Event_LevelStart(int level, const std::string& chapter) {
  Progression(GAProgressionStatus::Start, level, chapter);
}

void GAUtil::Event_LevelCompleted(int level, const std::string& chapter) {
  Progression(GAProgressionStatus::Complete, level, chapter);
}

void GAUtil::Event_LevelFailed(int level, const std::string& chapter) {
  Progression(GAProgressionStatus::Fail, level, chapter);
}

void GAUtil::Event_IAP(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType) {
  // The amount is written twice: as the event's value, a double, and as a whole number in the
  // fields. The cart type is left out of the identifier.
  Send({"business",
        currency + ":" + itemType + ":" + itemId,
        static_cast<double>(amount),
        {{"currency", currency},
         {"amount", amount},
         {"itemType", itemType},
         {"itemId", itemId},
         {"cartType", cartType}}});
}

void GAUtil::CustomEvent(const std::string& eventName, const std::optional<ServiceValues>& kv) {
  const std::string id = "Custom:" + eventName;
  // Append throws on text that is not UTF-8, and this call does not go through Record, so the
  // exception has to be caught here to keep it from the game.
  try {
    if (!kv) {
      AnalyticsLog::Current().Append({"design", id, std::nullopt, nlohmann::json::object()});
      return;
    }
    // A single entry goes into the identifier and leaves the fields empty. For an event "Buy",
    // item = "Truck" gives "Custom:Buy:item:Truck" with no value, while coins = 25 gives
    // "Custom:Buy:coins" with the value 25.
    if (kv->size() == 1) {
      const auto& [key, value] = *kv->begin();
      if (const auto* text = std::get_if<std::string>(&value)) {
        AnalyticsLog::Current().Append(
            {"design", id + ":" + key + ":" + *text, std::nullopt, nlohmann::json::object()});
      } else if (std::holds_alternative<int>(value) || std::holds_alternative<float>(value) ||
                 std::holds_alternative<double>(value)) {
        // The number as its text reads, so 0.1 is logged as 0.1 and not as the float's binary tail.
        double number = 0;
        NumberText::ParseWhole(ServiceValueText(value), number);
        AnalyticsLog::Current().Append({"design", id + ":" + key, number, nlohmann::json::object()});
      }
      return;  // a flag says nothing the dashboard could count
    }
    // Reached with several entries or with an empty map, which writes the same record as no map at
    // all.
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [key, value] : *kv) fields[key] = ToJson(value);
    AnalyticsLog::Current().Append({"design", id, std::nullopt, std::move(fields)});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

}  // namespace cacao
