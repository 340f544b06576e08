#pragma once
#include <cstdint>
#include <string>

namespace cacao {

// A duration as days, hours, minutes and seconds without padding: 90061 s read "1D1h1min1s",
// 5 s read "5s"; the leading units that are 0 are left out.
class SwitchTime {
 public:
  static std::string formatDateTime(std::int64_t time);
};

}  // namespace cacao
