#pragma once
#include <string>
#include <vector>

#include "game/state/ChainModel.h"
#include "game/state/ValueVO.h"

namespace cacao {

// How long a season takes from a fresh start until every area stands at its last stage, for
// a player who earns `multiplier` times what the chain sells: the sale page's "stage 5 in
// about ... instead of ...". The player is the greedy one of the simulator: every advance as
// soon as the stage is full (it costs nothing), else the open level that pays for itself
// soonest by the chain model; a level that raises nothing now is tidied up first when it costs
// less than a quarter of that one, and with nothing raising the income the cheapest goes. Each
// purchase waits until its cost is earned at the income in force, so the time is the sum of
// cost over income of every step, less what the starting coins cover. The world's travel
// times are not in it, so it reads as an estimate ("about").
class SeasonForecast {
 public:
  // The rows the forecast walks: each area's sheets, in the area table's order.
  struct Sheet {
    std::string name;
    std::vector<ValueVO> rows;
  };
  struct Area {
    std::string name;
    std::vector<Sheet> sheets;
  };
  struct Tables {
    std::vector<Area> areas;
    ChainConstants constants{};
    int lastStage = 5;
    float startingCoins = 0.0f;

    // The shipped tables: the area table, the value sheets, the chain's constants, the coins a
    // fresh save starts with.
    static Tables FromGame();
  };

  struct Result {
    bool reached = false;  // false: the income stopped short of the last stage (broken tables)
    double seconds = 0.0;  // from the fresh start to the last area's last advance
    int purchases = 0;     // levels bought on the way
  };

  static Result Season(const Tables& tables, double multiplier);
  // On the shipped tables.
  static Result Season(double multiplier);
};

}  // namespace cacao
