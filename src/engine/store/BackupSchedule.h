#pragma once
#include <cstdint>

namespace cacao {

class SaveBackups;

// When the save is copied: once at each start, before the run changes anything; every
// 10 minutes of play (time in the background is not play); and once a day, whenever the
// newest daily copy is a day old at a start or at a play copy.
class BackupSchedule {
 public:
  static constexpr double kPlayPeriod = 600.0;
  static constexpr std::int64_t kDay = 24 * 60 * 60;

  explicit BackupSchedule(SaveBackups& backups) : backups_(backups) {}

  void AtStart();
  // Real seconds of play since the last call.
  void Play(double realSeconds);

 private:
  void DailyIfDue();

  SaveBackups& backups_;
  double played_ = 0.0;
  std::int64_t newestDaily_ = 0;  // when the newest daily copy was made; 0: none
};

}  // namespace cacao
