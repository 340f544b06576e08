/*
 * Keeps the attribution settings for the whole process and writes the start and each tracked token
 * to the events log. Start comes first, because TrackEvent stamps its events with the stored app
 * token, which is empty until then.
 */
#include "game/services/Attribution.h"

#include "engine/core/Log.h"
#include "game/services/AnalyticsLog.h"

namespace cacao {
namespace {
Attribution::Config g_config;
bool g_started = false;

}  // namespace

void Attribution::Start(const Config& config) {
  // A copy, so the caller's config need not outlive the call; a second Start replaces it.
  g_config = config;
  g_started = true;
  const char* environment = config.sandbox ? "sandbox" : "production";
  Log::Info("attribution started: app token ", config.appToken, ", environment ", environment);
  AnalyticsLog::Record(
      {"attribution", "start", std::nullopt, {{"appToken", config.appToken}, {"environment", environment}}});
}

bool Attribution::started() { return g_started; }

const Attribution::Config& Attribution::config() { return g_config; }

void Attribution::TrackEvent(const std::string& eventToken) {
  AnalyticsLog::Record({"attribution", eventToken, std::nullopt, {{"appToken", g_config.appToken}}});
}

}  // namespace cacao
