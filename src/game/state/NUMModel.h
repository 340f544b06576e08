#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/state/NUMVO.h"

namespace cacao {

// The large-number units "Doc/NUM", read once: row 1 is the unit of 10^3, row 2 of 10^6, …
class NUMModel : public Singleton<NUMModel> {
 public:
  NUMModel();
  // From a given text (tests); absent text is a missing table ("NUM表失败").
  explicit NUMModel(const std::optional<std::string>& text);

  // The unit of the largest power of one thousand not above 10^t; remainder = t mod 3.
  // Powers below 10^3 or past the last row give an empty unit.
  const std::string& GetUnitByE(int t, int& remainder) const;
  // The unit of row `id` (from 1); outside the table an empty unit.
  const std::string& GetUnitByID(int id) const;
  bool Loaded() const { return _NUM.has_value(); }

 private:
  std::optional<std::vector<NUMVO>> _NUM;
};

}  // namespace cacao
