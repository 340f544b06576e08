#include "game/services/WorldTime.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpDate.h"
#include "engine/net/HttpHeadRequest.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"

namespace cacao {
namespace {

// A moment on the local wall clock: its seconds counted from 1970-01-01 00:00 as if the
// local date and time were UTC (so saved times read the same as the player's clock), and
// its calendar fields for the texts.
struct WallClock {
  std::int64_t seconds = 0;
  std::tm fields{};
};

std::optional<WallClock> LocalWallClock(std::int64_t utcSeconds) {
  const auto utc = static_cast<std::time_t>(utcSeconds);
  WallClock wall;
  if (!localtime_r(&utc, &wall.fields)) return std::nullopt;
  std::tm copy = wall.fields;
  wall.seconds = static_cast<std::int64_t>(timegm(&copy));
  return wall;
}

std::string Format(const std::tm& t, bool withTime) {
  char text[64];
  if (withTime) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  }
  return text;
}

// Real time since start, the background included: a game brought back after an hour away
// reads an hour later, without asking the wall clock (which the player may have moved).
double RealTime() { return Time::clock().unscaledTime + Time::clock().suspendedTime; }

bool FitsTheClock(std::int64_t seconds) {
  return seconds >= 0 && seconds <= std::numeric_limits<int>::max();
}

}  // namespace

WorldTime::WorldTime(Settings settings) : settings_(std::move(settings)) {}

WorldTime::~WorldTime() = default;

void WorldTime::InitWorldTime() {
  if (_timeIsOK) return;  // a server's time, once known, is never traded back for the local clock
  SetBase(SystemClock::WallSeconds(), "本地时间:");
}

// Both bases are taken the same way: the wall-clock reading of a UTC moment, paired with the
// real-time clock of the frame that took it.
void WorldTime::SetBase(std::int64_t utcSeconds, const char* logPrefix) {
  const std::optional<WallClock> wall = LocalWallClock(utcSeconds);
  if (!wall) return;
  _unixTimeFrom1970 = wall->seconds;
  _realtimeSinceStartup = RealTime();
  Log::Info(logPrefix, Format(wall->fields, true), "  ", _unixTimeFrom1970);
}

void WorldTime::UpdateWorldTime(std::function<void(bool)> callback) {
  if (_timeIsOK) {
    if (callback) callback(true);
    return;
  }
  // A second caller while a fetch is out waits for the same answer rather than a second request.
  if (callback) callbacks_.push_back(std::move(callback));
  if (request_) return;
  request_ = std::make_unique<HttpHeadRequest>(settings_.servers[_timeErrorCount], settings_.timeoutSeconds);
}

void WorldTime::Poll() {
  if (!request_ || !request_->Poll()) return;
  const HttpReply& reply = request_->reply();
  const std::string& server = settings_.servers[_timeErrorCount];
  if (reply.networkError || reply.status >= 400) {
    Log::Warning("World time: ", server, " failed (",
                 reply.networkError ? reply.error : "HTTP " + std::to_string(reply.status), ")");
    _timeErrorCount = _timeErrorCount + 1 >= 2 ? 0 : _timeErrorCount + 1;
    EndFetch(false);
    return;
  }
  const std::string* date = reply.Header("Date");
  if (!date) {
    Log::Warning("World time: ", server, " sent no Date header");
    EndFetch(false);
    return;
  }
  const std::optional<std::int64_t> utc = ParseHttpDate(*date, SystemClock::WallSeconds());
  const std::optional<WallClock> wall = utc ? LocalWallClock(*utc) : std::nullopt;
  if (!wall || !FitsTheClock(wall->seconds)) {
    // Nobody is called back: the local base stays and a later UpdateWorldTime may ask again.
    Log::Warning("World time: ", server, " sent a Date that cannot be read: \"", *date, "\"");
    request_.reset();
    callbacks_.clear();
    return;
  }
  SetBase(*utc, "网络时间:");
  _timeIsOK = true;
  EndFetch(true);
}

// The request is released before anyone hears the result, so a callback may fetch again.
void WorldTime::EndFetch(bool result) {
  request_.reset();
  std::vector<std::function<void(bool)>> waiting = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : waiting) callback(result);
}

int WorldTime::UnixTimeFrom1970() const {
  const double elapsed = RealTime() - _realtimeSinceStartup;
  const std::int64_t now = _unixTimeFrom1970 + static_cast<std::int64_t>(elapsed);  // truncated toward zero
  if (now > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (now < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(now);
}

// The clock counts local wall-clock seconds as if they were UTC, so their UTC calendar fields
// are the player's local date: a game left running past midnight reads the new day.
std::string WorldTime::TodayDateString() const {
  const auto now = static_cast<std::time_t>(UnixTimeFrom1970());
  std::tm fields{};
  if (!gmtime_r(&now, &fields)) return {};
  return Format(fields, false);
}
int WorldTime::timeErrorCount() const { return _timeErrorCount; }
bool WorldTime::timeIsOK() const { return _timeIsOK; }
bool WorldTime::fetching() const { return request_ != nullptr; }

}  // namespace cacao
