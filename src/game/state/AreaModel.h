#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/state/AreaVO.h"

namespace cacao {

// The area table "Doc/AreaMap", read once: which value sheets each area's page lists, in
// page order.
class AreaModel : public Singleton<AreaModel> {
 public:
  AreaModel();
  // From a given text (tests, table checks); absent text leaves the table empty.
  explicit AreaModel(const std::optional<std::string>& text);

  // A new list of the rows of this area, in table order; empty when none match.
  std::vector<AreaVO> GetValueByName(std::string_view name) const;
  const std::vector<AreaVO>& areas() const { return _areas; }

 private:
  std::vector<AreaVO> _areas;
};

}  // namespace cacao
