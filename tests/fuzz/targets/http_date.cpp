// The "Date" header parser: any text, any clock.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/net/HttpDate.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first eight bytes are the clock that places two-digit years, the rest the header.
  std::int64_t clock = 1'700'000'000;
  if (size >= sizeof(clock)) {
    std::memcpy(&clock, data, sizeof(clock));
    data += sizeof(clock);
    size -= sizeof(clock);
  }
  const std::string_view text = cacao::fuzz::AsText(data, size);
  // Any clock at all: nothing may overflow.
  cacao::ParseHttpDate(text, clock);
  // A clock of this era (1970 to 2100): what it reads lies between the years 0 and 9999
  // (a two-digit year never more than 50 years after the clock's).
  constexpr std::int64_t kYear2100 = 4'102'444'800;
  const std::int64_t now = static_cast<std::int64_t>(static_cast<std::uint64_t>(clock) % kYear2100);
  std::optional<std::int64_t> seconds = cacao::ParseHttpDate(text, now);
  constexpr std::int64_t kYear0 = -62'167'219'200;
  constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
  if (seconds && (*seconds < kYear0 || *seconds > kEndOfYear9999)) std::abort();
  return 0;
}
