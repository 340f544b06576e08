#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace cacao {

// A countdown in whole seconds of world time, moved on by whoever owns it calling Update();
// a clock that goes back is ignored, so winding it never adds time. Also home of the
// time texts of the main page's badges and the double-earnings page.
class GameTimer {
 public:
  std::function<void()> OverCallBack;

  GameTimer(int during, std::function<void()> callback);
  void Reset(int during);
  void Update();

  int Duration() const { return _duration > 0 ? static_cast<int>(_duration) : 0; }
  bool IsCompleted() const { return isCompleted_; }
  std::string GetTimeString() const { return FormatTime(Duration()); }
  std::string GetTimeString2() const { return FormatTime2(Duration()); }

  // "hh : mm : ss" (hours may have more digits); "00 : 00 : 00" for nothing left.
  static std::string FormatTime(int dur);
  // "mm : ss" with the hours dropped (3725 s read "02 : 05"); "00 : 00" for nothing left.
  static std::string FormatTime2(int dur);
  // The world clock: whole seconds since 1970 on the local wall clock.
  static std::int64_t From1970Timestamp();
  // The world clock's moment in the local zone, written by strftime's `format`
  // ("%Y-%m-%d" gives "2027-01-03"); empty if it cannot be written.
  static std::string LocalClockText(const char* format);
  // Today's local date ("yyyy-MM-dd") and the local time in ticks of 100 ns since year 1.
  static std::string GetTodayDateString();
  static std::string GetTodayTick();

 private:
  void Over();

  std::int64_t _duration = 0;
  std::int64_t _currentTime = 0;
  std::int64_t _tempTime = 0;
  std::int64_t _cha = 0;
  bool isCompleted_ = false;
};

}  // namespace cacao
