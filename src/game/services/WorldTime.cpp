#include "game/services/WorldTime.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpDate.h"
#include "engine/net/HttpHeadRequest.h"
#include "engine/time/MomentCheck.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"

namespace cacao {
namespace {

// The local calendar fields of a UTC moment, for the texts and the log only.
std::optional<std::tm> LocalFields(std::int64_t utcSeconds) {
  const auto utc = static_cast<std::time_t>(utcSeconds);
  std::tm fields{};
  if (!localtime_r(&utc, &fields)) return std::nullopt;
  return fields;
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

bool FitsTheClock(std::int64_t seconds) { return seconds >= 0 && seconds <= std::numeric_limits<int>::max(); }

}  // namespace

WorldTime::WorldTime(Settings settings) : settings_(std::move(settings)) {}

WorldTime::~WorldTime() = default;

void WorldTime::InitWorldTime() {
  if (_timeIsOK) return;  // a server's time, once known, is never traded back for the local clock
  SetBase(SystemClock::WallSeconds(), "本地时间:");
}

// Both bases are taken the same way: a UTC moment, paired with the real-time clock of the
// frame that took it. The clock counts in UTC, so a daylight-saving change never moves it;
// the local time is only in the log and the date text.
void WorldTime::SetBase(std::int64_t utcSeconds, const char* logPrefix) {
  const std::optional<std::tm> fields = LocalFields(utcSeconds);
  _unixTimeFrom1970 = utcSeconds;
  _realtimeSinceStartup = RealTime();
  Log::Info(logPrefix, fields ? Format(*fields, true) : std::string("?"), "  ", _unixTimeFrom1970);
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
  const std::int64_t device = SystemClock::WallSeconds();
  const std::optional<std::int64_t> utc = ParseHttpDate(*date, device);
  // A date before this game was built or more than a day past the machine's clock is not
  // the time (a server answering 1970 or 2037): it is refused like one that cannot be read.
  if (!utc || !FitsTheClock(*utc) || !MomentCheck::Plausible(*utc, device)) {
    // Nobody is called back: the local base stays and a later UpdateWorldTime may ask again.
    Log::Warning("World time: ", server, " sent a Date that cannot be read or is not the time: \"", *date, "\"");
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

// The player's local date now: a game left running past midnight reads the new day.
std::string WorldTime::TodayDateString() const {
  const std::optional<std::tm> fields = LocalFields(UnixTimeFrom1970());
  return fields ? Format(*fields, false) : std::string();
}

std::int64_t WorldTime::LocalOffset(std::int64_t utcSeconds) {
  std::optional<std::tm> fields = LocalFields(utcSeconds);
  if (!fields) return 0;
  return static_cast<std::int64_t>(timegm(&*fields)) - utcSeconds;
}
int WorldTime::timeErrorCount() const { return _timeErrorCount; }
bool WorldTime::timeIsOK() const { return _timeIsOK; }
bool WorldTime::fetching() const { return request_ != nullptr; }

}  // namespace cacao
