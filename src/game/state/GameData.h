#pragma once
#include <string>
#include <string_view>

namespace cacao {

class SettingsStore;

// The player's saved progress over the engine's settings store: every get reads the store,
// every set writes its key and saves at once. Properties are a getter named like the
// property and a setter with "Set" in front (GameCoin() / SetGameCoin(v)). The boost times
// and offer flags live in memory only, for the run: the engine keeps them, a scene load does not
// touch them, and a new engine starts them at false and 0.
class GameData {
 public:
  // Coins. A stored amount that reads back as not a number, infinite or negative is worth
  // nothing to the player: it reads as the fresh-game 300, logged and written back.
  static float GameCoin();
  // Stores the balance, tells every "ADDDiam" listener, then saves: every set sends one
  // message, also when the balance does not change.
  static void SetGameCoin(float value);
  static int GameDiam();
  static void SetGameDiam(int value);
  // True while the stored flag is 0; any set stores 1.
  static bool GameGuide();
  static void SetGameGuide(bool value);
  // Goods lying on heap 1, 2 or 3; a broken stored amount reads as 0 (logged).
  static float GetHeapCapacity(int index);
  static void SetHeapCapacity(int index, float value);
  // Chocolate units in the factory line, from the dock to the heaps (one unloading is 480);
  // a negative stored count reads as 0.
  static int GetLineUnits();
  static void SetLineUnits(int units);
  // A box lands: the heap's goods and the line's units in one save, so that a restart between
  // the two can neither lose the box nor land it twice.
  static void SetHeapCapacityAndLineUnits(int index, float value, int units);
  // The level of a value sheet or the stage of an area.
  static int GetLevelValue(std::string_view name);
  static void SetLevelValue(std::string_view name, int value);
  // The sheet whose row offers the area's free upgrade; empty for none.
  static std::string GetFreeUpGrade(std::string_view area);
  static void SetFreeUpGrade(std::string_view area, std::string_view sheet);
  // Whether the sheet holds the area's mark; asked by every row on every coin change, so it
  // makes no copies.
  static bool IsFreeUpGrade(std::string_view area, std::string_view sheet);
  // Seconds of double earnings left; a set above DoubleOutputMaxTime stores that maximum.
  // A damaged save (negative, not a number, above the maximum) reads as 0 or the maximum,
  // logged and mended once.
  static float DoubleEarningsTime();
  static void SetDoubleEarningsTime(float value);
  // The same without the save: the clock runs it down every fixed step, and its 3-second
  // save commits it with the rest.
  static void CountDoubleEarningsTime(float value);

  // In memory only: speed-boost offers shown, seconds of boost left, double-earnings offer.
  // Each is the running engine's, read and written in place.
  static bool& isTruckSpeed();
  static float& DoubleTruckTime();
  static bool& isForkliftSpeed();
  static float& DoubleForkliftTime();
  static bool& isWorkSpeed();
  static float& DoubleWorkTime();
  static bool& isDoubleEarnings();

  // The running engine's store.
  static SettingsStore& Store();
  // Saves the store now; the player hears once when saving starts to fail and once when it
  // works again.
  static void SaveNow();

 private:
  struct InMemory;
  static InMemory& Memory();
  static float ReadAmount(std::string_view key, float defaultValue);
  static float Saturated(std::string_view key, float value);
};

}  // namespace cacao
