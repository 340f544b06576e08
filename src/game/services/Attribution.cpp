#include "game/services/Attribution.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/services/AnalyticsLog.h"

namespace cacao {
namespace {
Attribution::Config g_config;
bool g_started = false;

void Write(const AnalyticsEvent& event) {
  try {
    AnalyticsLog::Current().Append(event);
  } catch (const std::exception& e) {
    Log::Error("attribution event \"", event.id, "\" not written: ", e.what());
  }
}
}  // namespace

void Attribution::Start(const Config& config) {
  g_config = config;
  g_started = true;
  const char* environment = config.sandbox ? "sandbox" : "production";
  Log::Info("attribution started: app token ", config.appToken, ", environment ", environment);
  Write({"attribution", "start", std::nullopt, {{"appToken", config.appToken}, {"environment", environment}}});
}

bool Attribution::started() { return g_started; }

const Attribution::Config& Attribution::config() { return g_config; }

void Attribution::TrackEvent(const std::string& eventToken) {
  Write({"attribution", eventToken, std::nullopt, {{"appToken", g_config.appToken}}});
}

}  // namespace cacao
