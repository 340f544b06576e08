/*
 * Flushes the store, backs it up into a folder for the stage, then gives that backup the save's
 * own file name.
 */
#include "app/StageSaves.h"

#include <ostream>
#include <system_error>

#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"

namespace cacao {

StageSaves::StageSaves(SettingsStore& store, std::filesystem::path folder)
    : store_(store), folder_(std::move(folder)) {}

bool StageSaves::Capture(int stage, std::ostream& out) {
  // Stages only count upward: going from 2 to 5 copies 5 alone, and a later 4 is passed over.
  if (stage <= lastStage_) return true;
  // Set before the copying, so a failed stage is reported once and not tried again.
  lastStage_ = stage;
  const std::filesystem::path dataFolder = folder_ / ("stage-" + std::to_string(stage));
  std::error_code error;
  std::filesystem::remove_all(dataFolder, error);
  std::filesystem::create_directories(dataFolder, error);
  // Through the backup copy: the save is a live database whose last changes may sit in its log.
  store_.Save();
  SaveBackups copies(store_, dataFolder);
  const auto copy = copies.MakeNow(SaveBackups::Kind::Other);
  if (copy) std::filesystem::rename(copy->file, dataFolder / store_.file().filename(), error);
  if (!copy || error) {
    out << "  the save of stage " << stage << " could not be copied to " << dataFolder.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace cacao
