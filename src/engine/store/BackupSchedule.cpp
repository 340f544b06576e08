#include "engine/store/BackupSchedule.h"

#include "engine/store/SaveBackups.h"
#include "engine/time/SystemClock.h"

namespace cacao {

void BackupSchedule::AtStart() {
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
  for (const SaveBackups::Backup& backup : backups_.List()) {
    // A daily copy dated ahead (the clock was set back) counts as not a day old.
    if (backup.kind == SaveBackups::Kind::Daily) {
      if (SystemClock::WallSeconds() - backup.made < kDay) return;
      break;  // the newest daily copy is old enough
    }
  }
  backups_.MakeNow(SaveBackups::Kind::Daily);
}

}  // namespace cacao
