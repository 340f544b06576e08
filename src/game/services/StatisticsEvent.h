#pragma once

namespace cacao {

// What the player has done, as one analytics event: "statistics" with every count for all
// time (the count's name in snake case, "boxes_packed") and for this season ("season_" before
// it), the season's number ("season") and the golden beans held ("golden_beans"). Logged as
// a session starts, for the sessions before it, and as the game goes to the background, where
// a session ends; a game never played before has nothing to tell.
class StatisticsEvent {
 public:
  // Once a run, however often the game scene is entered (a sale of the works enters it again).
  static void SessionStarts();
  static void SessionEnds();

 private:
  static void Log();
};

}  // namespace cacao
