#pragma once

namespace cacao {

// Every key the game keeps in the settings store, with its type and the value a key that was
// never written reads as. Level keys are a sheet or area name followed by LevelSuffix, heap
// keys HeapCapacity followed by 1, 2 or 3, free-upgrade marks FreeUpGrade followed by an area.
struct StoreKeys {
  static constexpr const char* GameCoin = "GameCoin";  // float, 300
  static constexpr float GameCoinDefault = 300.0f;
  static constexpr const char* GameDiam = "GameDiam";                      // int, 0
  static constexpr const char* GameGuide = "GameGuide";                    // float, 0
  static constexpr const char* HeapCapacity = "HeapCapacity";              // + "1".."3": float, 0
  static constexpr const char* FactoryLineUnits = "FactoryLineUnits";      // int chocolate units in the line, 0
  static constexpr const char* LevelSuffix = "_Level";                     // sheet/area + it: int, 0
  static constexpr const char* FreeUpGrade = "FreeUpGrade";                // + area: string, ""
  static constexpr const char* DoubleEarningsTime = "DoubleEarningsTime";  // float, 0
  static constexpr const char* GameOnlineTime = "GameOnlineTime";          // int UTC seconds, 0 (never)
  // The latest moment time away has been counted to (never moves back when the clock does):
  static constexpr const char* OfflineCountedUntil = "OfflineCountedUntil";  // int UTC seconds, 0
  // The machine's boot and its boot clock at "GameOnlineTime" (where the system has them):
  static constexpr const char* OfflineBootId = "OfflineBootId";            // string, "" (none)
  static constexpr const char* OfflineBootSeconds = "OfflineBootSeconds";  // int seconds, absent: none
  // 1 once the saved moments are UTC (saves before kept local wall-clock seconds):
  static constexpr const char* MomentsInUtc = "MomentsInUtc";  // int, absent: local
  // The offline pay measured but not yet taken (written together, cleared when paid):
  static constexpr const char* OfflinePendingCoins = "OfflinePendingCoins";      // float coins, absent: none
  static constexpr const char* OfflinePendingAway = "OfflinePendingAway";        // int seconds away, 0
  static constexpr const char* OfflinePendingCounted = "OfflinePendingCounted";  // int seconds counted, 0
  // The seasons (a sale of the works starts the next one):
  static constexpr const char* Season = "Season";                // int season number, 1
  static constexpr const char* GoldenBeans = "GoldenBeans";      // int beans held, 0
  static constexpr const char* SeasonSales = "SeasonSales";      // float coins sales paid this season, 0
  static constexpr const char* LifetimeSales = "LifetimeSales";  // float coins sales paid in every season, 0
  // int 1 in a save from before the seasons until its sales are counted from its levels; absent after
  static constexpr const char* SeasonSalesUncounted = "SeasonSalesUncounted";
  // What the player has done (Tally): "Tally" + a count's name for the lifetime, "SeasonTally" +
  // it for this season: string, the text of a double, absent: 0.
  static constexpr const char* LastDayPlayed = "LastDayPlayed";  // string "2027-01-03", "" (never)
  // "Achieved" + an achievement's id: string, the local date and time it was reached
  // ("2027-01-03 14:20"), absent: not reached (its diamonds not yet paid).
  static constexpr const char* Achieved = "Achieved";
  // The diamond shop's sales bonus: levels owned, each making every sale worth more for good.
  static constexpr const char* ShopSalesBonus = "ShopSalesBonus";  // int levels, 0
  static constexpr const char* GuideCount = "GuideCount";          // int, 0; -1 = done
  static constexpr const char* SoundEnable = "SoundEnable";        // int, 1
  static constexpr int SoundEnableDefault = 1;
  static constexpr const char* MusicVolume = "MusicVolume";        // int percent 0..100, 100
  static constexpr const char* EffectsVolume = "EffectsVolume";    // int percent 0..100, 100
  static constexpr const char* TextSize = "TextSize";              // int percent 100/125/150, 100
  static constexpr const char* ReducedMotion = "ReducedMotion";    // int 0/1, 0
  static constexpr const char* NumberNotation = "NumberNotation";  // int 0 short / 1 scientific, 0
  // "OfferRest_" + WorkerSpeed, ForkliftSpeed, TruckSpeed, DoubleEarnings, FreeUpgrade + area:
  // float seconds of play an offer still rests, 0 (written by OfferRests)
  static constexpr const char* BuyAmount = "BuyAmount";          // int levels a press buys 1/10, 0 max; 1
  static constexpr const char* Localization = "_LOCALIZATION_";  // int, absent: the system's
  static constexpr const char* SignDay = "SignDay";              // int, 1000
  static constexpr int SignDayDefault = 1000;
  static constexpr const char* SignNum = "SignNum";        // int, 0
  static constexpr const char* SignGrounp = "SignGrounp";  // int, 1
  static constexpr int SignGrounpDefault = 1;
};

}  // namespace cacao
