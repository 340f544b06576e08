/*
 * Counts down whole seconds by comparing world clock readings, so the time between two calls of
 * Update() counts however far apart they are. Reset() takes the first reading, later updates take
 * off what has passed since, and reaching 0 runs the callback once until the next Reset(). The
 * static functions turn seconds or the same clock's reading into text.
 */
#include "game/timing/GameTimer.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "game/services/PluginManager.h"
#include "game/services/WorldTime.h"

namespace cacao {

GameTimer::GameTimer(int during, std::function<void()> callback) : OverCallBack(std::move(callback)) { Reset(during); }

void GameTimer::Reset(int during) {
  _currentTime = From1970Timestamp();
  _tempTime = 0;
  _duration = during;
  isCompleted_ = false;
}

void GameTimer::Update() {
  if (isCompleted_) return;
  _tempTime = From1970Timestamp();
  _cha = _tempTime - _currentTime;
  // After a step back _currentTime keeps its later value, so the countdown stands still until the
  // clock has passed that point again.
  if (_cha > 0) {
    _duration -= _cha;
    _currentTime = _tempTime;
  }
  if (_duration <= 0) {
    _duration = 0;
    Over();
  }
}

void GameTimer::Over() {
  // Set before the callback runs, so a callback that calls Reset() leaves the timer running.
  isCompleted_ = true;
  if (OverCallBack) OverCallBack();
}

std::string GameTimer::FormatTime(int dur) {
  if (dur <= 0) return "00 : 00 : 00";
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d : %02d", dur / 3600, dur % 3600 / 60, dur % 60);
  return text;
}

std::string GameTimer::FormatTime2(int dur) {
  if (dur <= 0) return "00 : 00";
  char text[16];
  std::snprintf(text, sizeof text, "%02d : %02d", dur % 3600 / 60, dur % 60);
  return text;
}

std::int64_t GameTimer::From1970Timestamp() { return PluginManager::Instance()->UnixTimeFrom1970(); }

std::string GameTimer::LocalClockText(const char* format) {
  const std::int64_t now = From1970Timestamp();
  // The zone's offset is already in this sum, so gmtime_r splits it; localtime_r would add the
  // zone a second time.
  const auto local = static_cast<std::time_t>(now + WorldTime::LocalOffset(now));
  std::tm fields{};
  if (!gmtime_r(&local, &fields)) return "";
  char text[64];
  if (std::strftime(text, sizeof text, format, &fields) == 0) return "";
  return text;
}

std::string GameTimer::GetTodayDateString() { return PluginManager::Instance()->TodayDateString(); }

std::string GameTimer::GetTodayTick() {
  // Ticks from 0001-01-01 to 1970-01-01, then the local wall clock's seconds (the world clock
  // counts UTC; the zone's offset makes it local).
  constexpr std::int64_t kTicksTo1970 = 621355968000000000LL;
  constexpr std::int64_t kTicksPerSecond = 10000000LL;
  const std::int64_t now = From1970Timestamp();
  return std::to_string(kTicksTo1970 + (now + WorldTime::LocalOffset(now)) * kTicksPerSecond);
}

}  // namespace cacao
