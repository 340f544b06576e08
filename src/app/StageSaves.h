#pragma once
#include <filesystem>

namespace cacao {

class SettingsStore;

// Copies of the save as a simulated game reaches each stage: folder/stage-N/saves.sqlite the
// first time the lowest stage of the three areas is N. Each copy is a data folder of its own,
// so an idle run from it (--data-dir folder/stage-N) measures what that stage earns in play,
// next to what the offline page pays for the same save.
class StageSaves {
 public:
  StageSaves(SettingsStore& store, std::filesystem::path folder);

  // Copies the save for `stage` unless that stage has its copy already; false (and a line on
  // `out`) when the copy could not be made.
  bool Capture(int stage, std::ostream& out);

 private:
  SettingsStore& store_;
  std::filesystem::path folder_;
  int lastStage_ = 0;
};

}  // namespace cacao
