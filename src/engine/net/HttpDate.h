#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace cacao {

// Reads an HTTP "Date" header value in any of the three forms HTTP allows (RFC 7231):
//   IMF-fixdate  "Sun, 06 Nov 1994 08:49:37 GMT"
//   RFC 850      "Sunday, 06-Nov-94 08:49:37 GMT"
//   asctime      "Sun Nov  6 08:49:37 1994"
// Strictly: names are case-sensitive, every field is in range for its month and year, the
// weekday matches the date, nothing precedes or follows the date. Returns the UTC seconds
// since 1970-01-01, or nothing for anything it cannot read. `nowUtc` places the RFC 850
// form's two-digit year: never more than 50 years after the year of `nowUtc`.
std::optional<std::int64_t> ParseHttpDate(std::string_view text, std::int64_t nowUtc);

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day);

}  // namespace cacao
