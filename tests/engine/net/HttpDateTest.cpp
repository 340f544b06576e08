/*
 * Checks ParseHttpDate, which turns a date text into UTC seconds or an empty optional, in three
 * ways: a table of fixed texts, random moments and damaged texts. The random tests use Strftime,
 * and through it the C library, as the independent side of the comparison. The current time is
 * passed in as the constant kNow, so the results do not depend on the day the tests run. Fixed
 * seeds make a failing run repeat.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <random>
#include <string>

#include "engine/net/HttpDate.h"

namespace cacao {
namespace {

// With 2026 as the current year, a two-digit 76 is read as 2076, 50 years ahead, while 77 would be
// 51 ahead and is read as 1977.
constexpr std::int64_t kNow = 1798070400;  // 2026-12-24, places the two-digit years

std::string Strftime(const char* format, std::int64_t utc) {
  const auto t = static_cast<std::time_t>(utc);
  std::tm fields{};
  // UTC fields are needed because the texts say GMT; local time would shift them by the machine's
  // zone.
  gmtime_r(&t, &fields);
  // The longest text asked for, the RFC 850 form with Wednesday, has 33 characters and the ending
  // zero. A longer format needs a larger buffer, since strftime leaves the contents undefined when
  // the text does not fit.
  char text[64];
  std::strftime(text, sizeof text, format, &fields);  // the C locale: English names
  return text;
}

struct Case {
  const char* why;
  // A std::string and not a plain pointer, because one case carries a NUL in the middle and would
  // be cut short there.
  std::string text;
  // Empty means refused. A number such as -1 or 0 could not serve for that: 0 is the right answer
  // for the epoch.
  std::optional<std::int64_t> expected;
};

TEST(HttpDateTest, ReadsTheThreeFormsAndRefusesEverythingElse) {
  // Some wrong days carry the weekday of the date they would roll over to: 1 March 1900 was a
  // Thursday, 1 March 2023 a Wednesday and 1 December 1994 a Thursday. The weekday check cannot
  // catch those, only the length of the month can. The leap second reads as the midnight after it,
  // 1483228800. Two texts are split into adjacent literals because a hex escape would swallow the
  // digit that follows it.
  const Case cases[] = {
      {"IMF-fixdate", "Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"RFC 850", "Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
      {"asctime, one-digit day", "Sun Nov  6 08:49:37 1994", 784111777},
      {"asctime, two-digit day", "Sun Nov 06 08:49:37 1994", 784111777},
      {"the epoch", "Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"leap day", "Thu, 29 Feb 2024 00:00:00 GMT", 1709164800},
      {"leap day of a 400th year", "Tue, 29 Feb 2000 12:00:00 GMT", 951825600},
      {"no leap day in a 100th year", "Thu, 29 Feb 1900 00:00:00 GMT", std::nullopt},
      {"no leap day in 2023", "Wed, 29 Feb 2023 00:00:00 GMT", std::nullopt},
      {"leap second", "Sat, 31 Dec 2016 23:59:60 GMT", 1483228800},
      {"second 60 elsewhere", "Sun, 06 Nov 1994 08:49:60 GMT", std::nullopt},
      {"last second of 32-bit time", "Tue, 19 Jan 2038 03:14:07 GMT", 2147483647},
      {"year 9999", "Fri, 31 Dec 9999 23:59:59 GMT", 253402300799},
      {"two-digit year just ahead", "Friday, 01-Jan-27 00:00:00 GMT", 1798761600},
      {"two-digit year 50 ahead", "Monday, 15-Jun-76 00:00:00 GMT", 3359404800},
      {"two-digit year 51 ahead is the past", "Wednesday, 15-Jun-77 00:00:00 GMT", 235180800},
      {"wrong weekday", "Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"unknown weekday", "Sux, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"weekday in lower case", "sun, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"long weekday in IMF", "Sunday, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"short weekday in RFC 850", "Sun, 06-Nov-94 08:49:37 GMT", std::nullopt},
      {"wrong weekday in RFC 850", "Monday, 06-Nov-94 08:49:37 GMT", std::nullopt},
      {"wrong weekday in asctime", "Mon Nov  6 08:49:37 1994", std::nullopt},
      {"month in lower case", "Sun, 06 nov 1994 08:49:37 GMT", std::nullopt},
      {"unknown month", "Sun, 06 Nox 1994 08:49:37 GMT", std::nullopt},
      {"day 0", "Sun, 00 Nov 1994 08:49:37 GMT", std::nullopt},
      {"day 31 of November", "Thu, 31 Nov 1994 08:49:37 GMT", std::nullopt},
      {"day 32", "Sun, 32 Jan 1994 08:49:37 GMT", std::nullopt},
      {"one-digit day in IMF", "Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
      {"hour 24", "Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
      {"minute 60", "Sun, 06 Nov 1994 08:60:37 GMT", std::nullopt},
      {"two-digit year in IMF", "Sun, 06 Nov 94 08:49:37 GMT", std::nullopt},
      {"four-digit year in RFC 850", "Sunday, 06-Nov-1994 08:49:37 GMT", std::nullopt},
      {"asctime with one space before one digit", "Sun Nov 6 08:49:37 1994", std::nullopt},
      {"other zone", "Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
      {"zone in lower case", "Sun, 06 Nov 1994 08:49:37 gmt", std::nullopt},
      {"numeric zone", "Sun, 06 Nov 1994 08:49:37 +0000", std::nullopt},
      {"no zone", "Sun, 06 Nov 1994 08:49:37", std::nullopt},
      {"no seconds", "Sun, 06 Nov 1994 08:49 GMT", std::nullopt},
      {"no time", "Sun, 06 Nov 1994", std::nullopt},
      {"no weekday", "06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"signed day", "Sun, +6 Nov 1994 08:49:37 GMT", std::nullopt},
      {"trailing space", "Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
      {"leading space", " Sun, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"trailing junk", "Sun, 06 Nov 1994 08:49:37 GMTX", std::nullopt},
      {"trailing line end", "Sun, 06 Nov 1994 08:49:37 GMT\r\n", std::nullopt},
      {"asctime with a zone", "Sun Nov  6 08:49:37 1994 GMT", std::nullopt},
      {"embedded NUL", std::string("Sun, 06 Nov 1994\0 08:49:37 GMT", 30), std::nullopt},
      {"non-ASCII weekday", "S\xC3\xBCn, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"full-width digit",
       "Sun, \xEF\xBC\x90"
       "6 Nov 1994 08:49:37 GMT",
       std::nullopt},
      {"no-break space",
       "Sun,\xC2\xA0"
       "06 Nov 1994 08:49:37 GMT",
       std::nullopt},
      {"a number", "784111777", std::nullopt},
      {"empty", "", std::nullopt},
      {"cut short", "Sun, 06 No", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseHttpDate(c.text, kNow), c.expected) << c.why << ": \"" << c.text << "\"";
  }
}

// The calendar arithmetic against the C library, over every era a server may report.
TEST(HttpDateTest, EveryFormOfRandomMomentsReadsBackExactly) {
  std::mt19937_64 random(7);
  // The upper bound is the last second of 2099.
  std::uniform_int_distribution<std::int64_t> moments(0, 4102444799);  // 1970 to 2099
  for (int i = 0; i < 3000; ++i) {
    const std::int64_t t = moments(random);
    EXPECT_EQ(ParseHttpDate(Strftime("%a, %d %b %Y %H:%M:%S GMT", t), kNow), t) << t;
    // %e pads a one-digit day with a space, as the asctime form wants: two spaces before the 6 of
    // Nov 6.
    EXPECT_EQ(ParseHttpDate(Strftime("%a %b %e %H:%M:%S %Y", t), kNow), t) << t;
    const int year = std::stoi(Strftime("%Y", t));
    // Two digits can name only the hundred years from 1977 to 2076 around kNow. A moment in 2099
    // would be written as 99 and read back as 1999.
    if (year > 1976 && year <= 2076) {
      EXPECT_EQ(ParseHttpDate(Strftime("%A, %d-%b-%y %H:%M:%S GMT", t), kNow), t) << t;
    }
  }
}

// Damaged dates: whatever bytes are changed, dropped or added, the reader either refuses the
// text or the text is still a well-formed date of exactly the moment it reads.
TEST(HttpDateTest, DamagedDatesAreRefusedOrReadExactly) {
  std::mt19937 random(11);
  const std::string good = "Sun, 06 Nov 1994 08:49:37 GMT";
  for (int i = 0; i < 20000; ++i) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      switch (random() % 3) {
        case 0:
          text[random() % text.size()] = static_cast<char>(random() % 256);
          break;
        case 1:
          text.erase(random() % text.size(), 1);
          break;
        default:
          // The position may equal the size, so bytes are also added after the last character.
          text.insert(random() % (text.size() + 1), 1, static_cast<char>(random() % 256));
          break;
      }
      if (text.empty()) text = "x";
    }
    // A few edits never make another form of the date, nor a leap second: what is read
    // must be a well-formed date, written back exactly as the server sent it.
    const std::optional<std::int64_t> read = ParseHttpDate(text, kNow);
    if (read) {
      // An accepted text may be the original, when a byte was replaced by itself, or another real
      // date: two edits can turn 06 into 13, and 13 November 1994 was a Sunday too. Writing the
      // moment out again catches a reader that skipped over a stray byte.
      EXPECT_EQ(Strftime("%a, %d %b %Y %H:%M:%S GMT", *read), text);
    }
  }
}

}  // namespace
}  // namespace cacao
