#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/state/Enums.h"
#include "game/state/GlobalVO.h"

namespace cacao {

// The global constants "Doc/Global", read once and kept by their GlobalNum.
class GloBalModel : public Singleton<GloBalModel> {
 public:
  GloBalModel();
  // From a given text (tests, table checks); absent text leaves the map empty.
  explicit GloBalModel(const std::optional<std::string>& text);

  // The row stored for the constant, or null (logged "错误的type").
  const GlobalVO* GetGlobalVoByType(GlobalNum type) const;
  // The constant's Config from the game's table; 0 when it is missing (logged).
  static float Config(GlobalNum type);
  const std::map<GlobalNum, GlobalVO>& Dic() const { return _dic; }

 private:
  // The constant named exactly `name`, or End (logged "错误的str " + name).
  static GlobalNum GetGlobalType(std::string_view name);
  void Load(const std::optional<std::string>& text);

  std::map<GlobalNum, GlobalVO> _dic;
};

}  // namespace cacao
