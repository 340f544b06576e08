#pragma once
#include <array>
#include <string_view>

#include "game/core/TipIds.h"

namespace cacao {

// Every localization id the game's code asks for, in one place, so the table check can
// make sure the table has them all. The value sheets' titles and descriptions are not
// here: their ids are the sheets' own Name and Des members. The tips shown from below this
// folder are named in core's TipIds and repeated here.
struct LocalizationIds {
  // The areas: their ids are their names.
  static constexpr const char* Plantation = "Plantation";
  static constexpr const char* Production = "Production";
  static constexpr const char* Office = "Office";

  // Upgrade rows and pages.
  static constexpr const char* ui_maxlevel = "ui_maxlevel";
  static constexpr const char* ui_goodscapacity_Locked = "ui_goodscapacity_Locked";  // {0}: the stage
  static constexpr const char* ui_page_upgrade = "ui_page_upgrade";
  static constexpr const char* ui_page_offline = "ui_page_offline";
  static constexpr const char* ui_page_settings = "ui_page_settings";
  static constexpr const char* ui_page_freecoin = "ui_page_freecoin";
  static constexpr const char* ui_page_double = "ui_page_double";

  // Speed boosts (the title is also the speed page's).
  static constexpr const char* ui_speedup_title = "ui_speedup_title";
  static constexpr const char* ui_speedup_workerefficiency = "ui_speedup_workerefficiency";
  static constexpr const char* ui_speedup_forkliftspeed = "ui_speedup_forkliftspeed";
  static constexpr const char* ui_speedup_truckspeed = "ui_speedup_truckspeed";
  static constexpr const char* ui_boost_x2 = "ui_boost_x2";

  // The main page's income line under the coin balance.
  static constexpr const char* ui_income_per_second = "ui_income_per_second";  // {0}: coins a second

  // The offline pay, the reward pages and the time texts.
  static constexpr const char* ui_offline_away = "ui_offline_away";                  // {0}: the time away
  static constexpr const char* ui_offline_away_counted = "ui_offline_away_counted";  // {0}: away, {1}: counted
  static constexpr const char* ui_offline_clock_unchecked = "ui_offline_clock_unchecked";
  static constexpr const char* ui_offline_farmers = "ui_offline_farmers";                      // {0}: goods per second
  static constexpr const char* ui_offline_forklifts = "ui_offline_forklifts";                  // {0}: goods per second
  static constexpr const char* ui_offline_trucks = "ui_offline_trucks";                        // {0}: goods per second
  static constexpr const char* ui_offline_slowest_farmers = "ui_offline_slowest_farmers";      // {0}: the row's title
  static constexpr const char* ui_offline_slowest_forklifts = "ui_offline_slowest_forklifts";  // {0}: the row's title
  static constexpr const char* ui_offline_slowest_trucks = "ui_offline_slowest_trucks";        // {0}: the row's title
  static constexpr const char* ui_offline_collect = "ui_offline_collect";
  static constexpr const char* ui_offline_double = "ui_offline_double";
  static constexpr const char* ui_time_h = "ui_time_h";    // {0}: hours
  static constexpr const char* ui_time_hm = "ui_time_hm";  // {0}: hours, {1}: minutes
  static constexpr const char* ui_time_m = "ui_time_m";    // {0}: minutes
  static constexpr const char* ui_time_s = "ui_time_s";    // {0}: seconds
  static constexpr const char* ui_reward_watch = "ui_reward_watch";
  static constexpr const char* ui_double_des = "ui_double_des";  // {0}: minutes per video, {1}: hours at most

  // The tutorial's dialogs, in the order they appear.
  static constexpr std::array<const char*, 8> tutorial_des = {"tutorial_des_1", "tutorial_des_2", "tutorial_des_3",
                                                              "tutorial_des_4", "tutorial_des_5", "tutorial_des_6",
                                                              "tutorial_des_7", "tutorial_des_8"};

  // Tips.
  static constexpr const char* tip_video_not_ready = TipIds::tip_video_not_ready;
  static constexpr const char* tip_not_enough_diamonds = TipIds::tip_not_enough_diamonds;
  static constexpr const char* tip_save_failed = TipIds::tip_save_failed;
  static constexpr const char* tip_save_works = TipIds::tip_save_works;
  static constexpr const char* tip_save_restored = "tip_save_restored";  // the save was damaged, a backup loaded
  static constexpr const char* tip_backup_made = "tip_backup_made";      // the player's "back up now" worked
  static constexpr const char* tip_backup_failed = "tip_backup_failed";  // and did not

  // The settings page's save line.
  static constexpr const char* ui_settings_last_backup = "ui_settings_last_backup";  // {0}: when
  static constexpr const char* ui_settings_no_backup = "ui_settings_no_backup";

  // The launch screen.
  static constexpr const char* ui_game_name = "ui_game_name";
  static constexpr const char* ui_loading = "ui_loading";

  // The local sponsored break that stands in for a rewarded video.
  static constexpr const char* ad_title = "ad_title";
  static constexpr const char* ad_reward_in = "ad_reward_in";  // {0}: seconds left
  static constexpr const char* ad_reward_ready = "ad_reward_ready";
  static constexpr const char* ad_close = "ad_close";
  static constexpr const char* ad_skip = "ad_skip";

  // The upgrade page's stage and buttons.
  static constexpr const char* ui_lv = "ui_lv";  // {0}: the area's stage
  static constexpr const char* ui_advance = "ui_advance";
  static constexpr const char* ui_free = "ui_free";
  // The pages' x1 / x10 / max switch, and the count on a row's buy button.
  static constexpr const char* ui_buy_amount = "ui_buy_amount";
  static constexpr const char* ui_buy_one = "ui_buy_one";
  static constexpr const char* ui_buy_ten = "ui_buy_ten";
  static constexpr const char* ui_buy_max = "ui_buy_max";
  static constexpr const char* ui_buy_count = "ui_buy_count";  // {0}: the levels a press buys

  // An upgrade row's worth line.
  static constexpr const char* worth_affordable_now = "worth_affordable_now";
  static constexpr const char* worth_affordable_in = "worth_affordable_in";  // {0}: a short time
  static constexpr const char* worth_payback = "worth_payback";              // {0}: a short time
  static constexpr const char* worth_separator = "worth_separator";
  static constexpr const char* worth_no_effect_farmers = "worth_no_effect_farmers";
  static constexpr const char* worth_no_effect_forklifts = "worth_no_effect_forklifts";
  static constexpr const char* worth_no_effect_factoryline = "worth_no_effect_factoryline";
  static constexpr const char* worth_no_effect_trucks = "worth_no_effect_trucks";

  // Short times: {0} the larger unit, {1} the smaller.
  static constexpr const char* time_seconds = "time_seconds";
  static constexpr const char* time_under_second = "time_under_second";  // no placeholder
  static constexpr const char* time_minutes = "time_minutes";
  static constexpr const char* time_hours = "time_hours";
  static constexpr const char* time_days = "time_days";
  static constexpr const char* time_days_more = "time_days_more";

  // The sale of the works and the next season.
  static constexpr const char* season_sell_works = "season_sell_works";  // the page's title and its buttons
  static constexpr const char* season_beans_held = "season_beans_held";  // {0}: the beans
  static constexpr const char* season_beans_gain = "season_beans_gain";  // {0}: the beans a sale gives
  static constexpr const char* season_multiplier = "season_multiplier";  // {0} now, {1} after a sale
  static constexpr const char* season_forecast =
      "season_forecast";  // {0}: the last stage, {1} the next season's time, {2} this one's
  static constexpr const char* season_confirm = "season_confirm";
  static constexpr const char* season_confirm_sell = "season_confirm_sell";
  static constexpr const char* season_keep_playing = "season_keep_playing";

  // The statistics page.
  static constexpr const char* stats_season_column = "stats_season_column";  // {0}: the season's number
  static constexpr const char* stats_per_second = "stats_per_second";        // {0}: a rate
  // The achievements (each kind's title and description are AchievementKinds' ids).
  static constexpr const char* goal_page_title = "goal_page_title";
  static constexpr const char* goal_banner_reached = "goal_banner_reached";
  static constexpr const char* goal_reached_on = "goal_reached_on";  // {0}: the date and time

  // The diamond shop (each item's name and description are DiamondShopModel's ids).
  static constexpr const char* shop_page_title = "shop_page_title";
  static constexpr const char* shop_open = "shop_open";  // the achievements page's button
  static constexpr const char* shop_buy = "shop_buy";
  static constexpr const char* shop_owned = "shop_owned";  // {0}: levels owned, {1} the cap

  // All of the above, for the table check.
  static constexpr auto All = std::to_array<const char*>({Plantation,
                                                          Production,
                                                          Office,
                                                          ui_maxlevel,
                                                          ui_goodscapacity_Locked,
                                                          ui_page_upgrade,
                                                          ui_page_offline,
                                                          ui_page_settings,
                                                          ui_page_freecoin,
                                                          ui_page_double,
                                                          ui_speedup_title,
                                                          ui_speedup_workerefficiency,
                                                          ui_speedup_forkliftspeed,
                                                          ui_speedup_truckspeed,
                                                          ui_boost_x2,
                                                          ui_income_per_second,
                                                          ui_offline_away,
                                                          ui_offline_away_counted,
                                                          ui_offline_clock_unchecked,
                                                          ui_offline_farmers,
                                                          ui_offline_forklifts,
                                                          ui_offline_trucks,
                                                          ui_offline_slowest_farmers,
                                                          ui_offline_slowest_forklifts,
                                                          ui_offline_slowest_trucks,
                                                          ui_offline_collect,
                                                          ui_offline_double,
                                                          ui_time_h,
                                                          ui_time_hm,
                                                          ui_time_m,
                                                          ui_time_s,
                                                          ui_reward_watch,
                                                          ui_double_des,
                                                          tutorial_des[0],
                                                          tutorial_des[1],
                                                          tutorial_des[2],
                                                          tutorial_des[3],
                                                          tutorial_des[4],
                                                          tutorial_des[5],
                                                          tutorial_des[6],
                                                          tutorial_des[7],
                                                          tip_video_not_ready,
                                                          tip_not_enough_diamonds,
                                                          tip_save_failed,
                                                          tip_save_works,
                                                          tip_save_restored,
                                                          tip_backup_made,
                                                          tip_backup_failed,
                                                          ui_settings_last_backup,
                                                          ui_settings_no_backup,
                                                          ui_game_name,
                                                          ui_loading,
                                                          ad_title,
                                                          ad_reward_in,
                                                          ad_reward_ready,
                                                          ad_close,
                                                          ad_skip,
                                                          ui_lv,
                                                          ui_advance,
                                                          ui_free,
                                                          ui_buy_amount,
                                                          ui_buy_one,
                                                          ui_buy_ten,
                                                          ui_buy_max,
                                                          ui_buy_count,
                                                          worth_affordable_now,
                                                          worth_affordable_in,
                                                          worth_payback,
                                                          worth_separator,
                                                          worth_no_effect_farmers,
                                                          worth_no_effect_forklifts,
                                                          worth_no_effect_factoryline,
                                                          worth_no_effect_trucks,
                                                          time_seconds,
                                                          time_under_second,
                                                          time_minutes,
                                                          time_hours,
                                                          time_days,
                                                          time_days_more,
                                                          season_sell_works,
                                                          season_beans_held,
                                                          season_beans_gain,
                                                          season_multiplier,
                                                          season_forecast,
                                                          season_confirm,
                                                          season_confirm_sell,
                                                          season_keep_playing,
                                                          stats_season_column,
                                                          stats_per_second,
                                                          goal_page_title,
                                                          goal_banner_reached,
                                                          goal_reached_on,
                                                          shop_page_title,
                                                          shop_open,
                                                          shop_buy,
                                                          shop_owned});
};

}  // namespace cacao
