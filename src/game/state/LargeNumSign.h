#pragma once
#include <string>
#include <vector>

namespace cacao {

// The suffixes of the powers of one thousand: entry g stands for 1000^(g+1) — "K", "M", "B",
// "T", then "AA" … "ZZ" (entry 679). The table starts empty and grows on demand, each time to
// the needed length plus 50, so a growing balance rebuilds it only now and then.
class LargeNumSign {
 public:
  static constexpr int kLastEntry = 679;

  // Makes sure that at least `length` entries exist (entries past "ZZ" stay empty).
  void Ensure(int length);
  // Entry g, growing the table first; g is clamped to 0…679.
  const std::string& At(int g);
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<std::string> entries_;
};

}  // namespace cacao
