#include "engine/store/BackupSchedule.h"

#include "engine/store/SaveBackups.h"
#include "engine/time/SystemClock.h"

namespace cacao {

// The folder is read once, here; from then on the schedule knows its own daily copy, so a play
// copy does not open every copy in the folder on the game's thread to learn it.
void BackupSchedule::AtStart() {
  for (const SaveBackups::Backup& backup : backups_.List()) {
    if (backup.kind == SaveBackups::Kind::Daily) {
      newestDaily_ = backup.made;
      break;
    }
  }
  backups_.MakeNow(SaveBackups::Kind::Start);
  DailyIfDue();
}

void BackupSchedule::Play(double realSeconds) {
  played_ += realSeconds;
  if (played_ < kPlayPeriod) return;
  played_ = 0.0;
  backups_.MakeNow(SaveBackups::Kind::Play);
  DailyIfDue();
}

void BackupSchedule::DailyIfDue() {
  // A daily copy dated ahead (the clock was set back) counts as not a day old.
  if (newestDaily_ != 0 && SystemClock::WallSeconds() - newestDaily_ < kDay) return;
  if (auto made = backups_.MakeNow(SaveBackups::Kind::Daily)) newestDaily_ = made->made;
}

}  // namespace cacao
