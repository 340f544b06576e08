#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace cacao {

// Whether the tables can carry a whole game: callers read rows without checking them, so a
// missing level or constant would fail only when the player reaches it. The game runs this
// at start and refuses to start on broken tables; `cacaoworks --check-tables [DIR]` prints it.
struct TableCheckResult {
  // One line per problem, naming the file, the row and the member.
  std::vector<std::string> messages;
  bool ok() const { return messages.empty(); }
};

class TableCheck {
 public:
  // The counts the scene can hold (queue slots, submit points, dock lanes).
  static constexpr int kMaxWorkers = 12;
  static constexpr int kMaxForklifts = 6;
  static constexpr int kMaxTrucks = 8;
  static constexpr int kLastStage = 5;
  // The value sheets (Doc/<sheet>.json) and the areas whose pages list them.
  static constexpr std::array<const char*, 14> kSheets = {
      "TreeRecovery",       "NumberOfWorkers", "EfficiencyOfWorkers", "NumberOfFroklifts", "CapacityOfForklift",
      "GoodsCapacity1",     "GoodsCapacity2",  "GoodsCapacity3",      "NumberOfTrucks",    "CapacityOfTrucks",
      "ChocolateUnitPrice", "WorkerSpeed",     "ForkliftSpeed",       "TruckSpeed"};
  static constexpr std::array<const char*, 3> kAreas = {"Plantation", "Production", "Office"};

  // Checks the tables in `docDir` (the folder holding AreaMap.json, Global.json, …).
  static TableCheckResult Run(const std::filesystem::path& docDir);
  // The Doc folder of the resources in use.
  static std::filesystem::path DefaultDocDir();
};

}  // namespace cacao
