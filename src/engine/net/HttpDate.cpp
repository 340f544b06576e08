/*
 * Converts an HTTP date to seconds since 1970-01-01 UTC, or to nothing when the text is not a real
 * date. ParseHttpDate tries three layouts in turn, each with a Reader that steps through the text
 * and fills a Fields; then it checks the ranges and the weekday and counts the days with
 * DaysFromCivil. The current time matters only for the layout with a two-digit year.
 */
#include "engine/net/HttpDate.h"

#include <array>

namespace cacao {
namespace {

// The index is the weekday number, 0 for Sunday, in both day lists; ParseHttpDate compares it with
// the weekday it computes.
constexpr std::array<std::string_view, 7> kShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A cursor over the text; every reader consumes exactly what it matched or fails.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Literal(std::string_view expected) {
    // pos_ moves only over matched text and so stays within it, as substr requires; near the end
    // substr gives a shorter piece, which does not match.
    if (text_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }
  // Exactly `count` ASCII digits.
  bool Digits(int count, int& out) {
    if (pos_ + count > text_.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = text_[pos_ + i];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    pos_ += count;
    out = value;
    return true;
  }
  // One of `names`, its index in `out`. Names of one list never prefix each other.
  template <std::size_t N>
  bool Name(const std::array<std::string_view, N>& names, int& out) {
    for (std::size_t i = 0; i < N; ++i) {
      if (Literal(names[i])) {
        out = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

struct Fields {
  int weekday = -1;  // 0 = Sunday
  int day = 0;
  int month = 0;  // 1..12
  int year = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

bool ReadTimeOfDay(Reader& r, Fields& f) {
  return r.Digits(2, f.hour) && r.Literal(":") && r.Digits(2, f.minute) && r.Literal(":") && r.Digits(2, f.second);
}

bool ReadMonth(Reader& r, Fields& f) {
  if (!r.Name(kMonths, f.month)) return false;
  f.month += 1;
  return true;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool ReadImfFixdate(Reader& r, Fields& f) {
  return r.Name(kShortDays, f.weekday) && r.Literal(", ") && r.Digits(2, f.day) && r.Literal(" ") && ReadMonth(r, f) &&
         r.Literal(" ") && r.Digits(4, f.year) && r.Literal(" ") && ReadTimeOfDay(r, f) && r.Literal(" GMT") &&
         r.AtEnd();
}

// "Sunday, 06-Nov-94 08:49:37 GMT"; the year is completed by the caller.
bool ReadRfc850(Reader& r, Fields& f) {
  return r.Name(kLongDays, f.weekday) && r.Literal(", ") && r.Digits(2, f.day) && r.Literal("-") && ReadMonth(r, f) &&
         r.Literal("-") && r.Digits(2, f.year) && r.Literal(" ") && ReadTimeOfDay(r, f) && r.Literal(" GMT") &&
         r.AtEnd();
}

// "Sun Nov  6 08:49:37 1994" (the day as two digits or a space and one digit)
bool ReadAsctime(Reader& r, Fields& f) {
  if (!(r.Name(kShortDays, f.weekday) && r.Literal(" ") && ReadMonth(r, f) && r.Literal(" "))) return false;
  // A second space announces a one-digit day: "Nov  6" goes this way, "Nov 16" takes the two-digit
  // branch.
  if (r.Literal(" ")) {
    if (!r.Digits(1, f.day)) return false;
  } else if (!r.Digits(2, f.day)) {
    return false;
  }
  return r.Literal(" ") && ReadTimeOfDay(r, f) && r.Literal(" ") && r.Digits(4, f.year) && r.AtEnd();
}

int YearOf(std::int64_t utcSeconds) {
  std::int64_t days = utcSeconds / 86400;
  // Division rounds toward zero, so a time before 1970 needs one day less: second -1 belongs to
  // day -1, not day 0.
  if (utcSeconds % 86400 < 0) days -= 1;
  // Civil-from-days (proleptic Gregorian), year part only.
  days += 719468;
  // An era is 400 years, or 146097 days. Years are counted from March here, which puts the leap
  // day at the end of a year.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  return static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// A two-digit year is the latest year with those digits not more than 50 years ahead of now.
int FullYear(int twoDigits, std::int64_t nowUtc) {
  const int nowYear = YearOf(nowUtc);
  // Starts in the current century: in 2024, 94 gives 2094, which is past 2074 and becomes 1994,
  // while 30 stays 2030.
  int year = nowYear - ((nowYear % 100) + 100) % 100 + twoDigits;
  if (year > nowYear + 50) year -= 100;
  return year;
}

}  // namespace

// The day number relative to 1970-01-01, negative before it. That date itself counts as January of
// March-based year 1969: era 4, year 369 of the era, day 306, so 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = month > 2 ? month - 3 : month + 9;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<std::int64_t> ParseHttpDate(std::string_view text, std::int64_t nowUtc) {
  Fields f;
  bool read = false;
  bool twoDigitYear = false;
  // Each attempt gets a fresh Reader and fresh Fields, since a failed one may have consumed text
  // and set some fields.
  if (Reader r(text); ReadImfFixdate(r, f)) {
    read = true;
  } else if (Reader r850(text); (f = Fields{}, ReadRfc850(r850, f))) {
    read = true;
    twoDigitYear = true;
  } else if (Reader ra(text); (f = Fields{}, ReadAsctime(ra, f))) {
    read = true;
  }
  if (!read) return std::nullopt;
  // Must come before the day and weekday checks, which depend on the full year.
  if (twoDigitYear) f.year = FullYear(f.year, nowUtc);
  // A leap second is only ever 23:59:60; it counts as the first second of the next day.
  const bool leapSecond = f.hour == 23 && f.minute == 59 && f.second == 60;
  if (f.hour > 23 || f.minute > 59 || (f.second > 59 && !leapSecond)) return std::nullopt;
  if (f.day < 1 || f.day > DaysInMonth(f.year, f.month)) return std::nullopt;
  const std::int64_t days = DaysFromCivil(f.year, f.month, f.day);
  // Adding 4 makes day 0 a Thursday; the extra + 7 and % 7 keep the result in 0..6 for days before
  // 1970.
  const int weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  if (weekday != f.weekday) return std::nullopt;
  // For "Sun, 06 Nov 1994 08:49:37 GMT" this is 9075 * 86400 + 31777 = 784111777.
  return days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
}

}  // namespace cacao
