#pragma once

namespace cacao {

// The localization ids of the tips that folders below the tips page show through TipHook:
// game state's (the save, the diamonds) and the reward pages' "the video is not ready". Here,
// beside the hook, so those folders name a tip without the localization folder;
// LocalizationIds lists them with every other id for the table check.
struct TipIds {
  static constexpr const char* tip_video_not_ready = "tip_video_not_ready";
  static constexpr const char* tip_not_enough_diamonds = "tip_not_enough_diamonds";
  static constexpr const char* tip_save_failed = "tip_save_failed";  // saving started to fail
  static constexpr const char* tip_save_works = "tip_save_works";    // and works again
};

}  // namespace cacao
