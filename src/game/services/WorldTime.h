#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cacao {

class HttpHeadRequest;

// The game's world clock: whole seconds since 1970-01-01 UTC, which every saved moment and
// countdown uses (local time only in texts, so a daylight-saving change never shifts a time
// away). The base is taken from the machine's clock at start and replaced once by the first
// time server that answers with a readable "Date" (in any case: HTTP/2 sends "date") that
// can be the time (not before this game was built, not more than a day past the machine's
// clock); between the two, real time since the base is added. A failed fetch keeps the local base and makes the next
// fetch ask the other server. Everything runs on the main thread: UpdateWorldTime starts a HEAD request, Poll() (once a
// frame) moves it on without waiting, and the callback comes from Poll() when it ends.
// The owner calls InitWorldTime once when it is made, before anything reads the clock.
class WorldTime {
 public:
  struct Settings {
    std::array<std::string, 2> servers;  // the two time servers, index = _timeErrorCount
    float timeoutSeconds = 5.0f;
  };
  explicit WorldTime(Settings settings);
  ~WorldTime();
  WorldTime(const WorldTime&) = delete;
  WorldTime& operator=(const WorldTime&) = delete;

  void InitWorldTime();  // base from the local clock
  void UpdateWorldTime(std::function<void(bool)> callback = {});
  void Poll();  // once a frame, main thread
  int UnixTimeFrom1970() const;
  std::string TodayDateString() const;  // the local date now, "yyyy-mm-dd"
  // Seconds the local time zone is ahead of UTC at a UTC moment (daylight saving included).
  static std::int64_t LocalOffset(std::int64_t utcSeconds);
  int timeErrorCount() const;
  bool timeIsOK() const;
  bool fetching() const;

  const Settings& settings() const { return settings_; }

 private:
  void SetBase(std::int64_t utcSeconds, const char* logPrefix);
  void EndFetch(bool result);

  Settings settings_;
  std::int64_t _unixTimeFrom1970 = 0;
  double _realtimeSinceStartup = 0.0;
  int _timeErrorCount = 0;
  bool _timeIsOK = false;
  std::unique_ptr<HttpHeadRequest> request_;
  std::vector<std::function<void(bool)>> callbacks_;  // everyone waiting for the fetch in flight
};

}  // namespace cacao
