/*
 * Reads and writes the player's progress through the engine's settings store and keeps the boost
 * state beside it in the engine's run memory. A setter changes the store first and then calls
 * SaveNow, which also decides whether the player hears about failing saves. Amounts and the
 * double-earnings time are checked on reading, and a damaged one is written back mended.
 * CountDoubleEarningsTime changes the store without saving, so its value reaches the disk with a
 * later save.
 */
#include "game/state/GameData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/state/GloBalModel.h"
#include "game/state/StoreKeys.h"

namespace cacao {
namespace {
std::string HeapKey(int index) { return StoreKeys::HeapCapacity + std::to_string(index); }
std::string LevelKey(std::string_view name) { return std::string(name) + StoreKeys::LevelSuffix; }
// IsFreeUpGrade builds this same key in its own buffer, so the two must change together.
std::string FreeKey(std::string_view area) { return std::string(StoreKeys::FreeUpGrade) + std::string(area); }
}  // namespace

SettingsStore& GameData::Store() { return Engine::Current().store(); }

// The initial values are what a new run starts with. toldLargestAmount sits here too, which limits
// the warning in Saturated to once a run.
struct GameData::InMemory {
  bool isTruckSpeed = false;
  float DoubleTruckTime = 0.0f;
  bool isForkliftSpeed = false;
  float DoubleForkliftTime = 0.0f;
  bool isWorkSpeed = false;
  float DoubleWorkTime = 0.0f;
  bool isDoubleEarnings = false;
  bool toldLargestAmount = false;
};

// The public accessors hand out references into this object, so a caller must not keep one beyond
// the running engine.
GameData::InMemory& GameData::Memory() { return Engine::Current().run().Get<InMemory>(); }

bool& GameData::isTruckSpeed() { return Memory().isTruckSpeed; }
float& GameData::DoubleTruckTime() { return Memory().DoubleTruckTime; }
bool& GameData::isForkliftSpeed() { return Memory().isForkliftSpeed; }
float& GameData::DoubleForkliftTime() { return Memory().DoubleForkliftTime; }
bool& GameData::isWorkSpeed() { return Memory().isWorkSpeed; }
float& GameData::DoubleWorkTime() { return Memory().DoubleWorkTime; }
bool& GameData::isDoubleEarnings() { return Memory().isDoubleEarnings; }

// Every change is saved at once. The player hears once when saving starts to fail (a full
// disk) and once when it works again; in between the values live on in memory and every
// save retries them.
void GameData::SaveNow() {
  SettingsStore& store = Store();
  // Taken before Save() so that the old state can be compared with the new result. Three failed
  // saves and then a good one give two tips: one at the first failure, one at the success.
  const bool wasFailing = store.failedSavesInARow() > 0;
  const bool saved = store.Save();
  if (!saved && !wasFailing) TipHook::Show(TipIds::tip_save_failed);
  if (saved && wasFailing) TipHook::Show(TipIds::tip_save_works);
}

// Wealth past what a float holds stays at the largest float (said once a run): infinite coins
// would break every price comparison and every figure on screen.
float GameData::Saturated(std::string_view key, float value) {
  // Among floats only plus infinity is above max(), so this catches a sum that overflowed. Other
  // values pass unchanged, and ReadAmount mends the unusable ones at the next read.
  if (!(value > std::numeric_limits<float>::max())) return value;
  bool& told = Memory().toldLargestAmount;
  if (!told) {
    told = true;
    Log::Warning("the ", key, " reached the largest amount the game holds; it stays at ",
                 std::numeric_limits<float>::max());
  }
  return std::numeric_limits<float>::max();
}

// Finite amounts from 0 up are returned as stored. Otherwise the sign decides: plus infinity
// becomes the largest float, while not-a-number, minus infinity and negatives become the default,
// so a heap stored as -5 reads as 0.
float GameData::ReadAmount(std::string_view key, float defaultValue) {
  const float value = Store().GetFloat(key, defaultValue);
  if (std::isfinite(value) && value >= 0.0f) return value;
  // Comparisons with not-a-number are false, so only plus infinity gets in here.
  if (value > 0.0f) {
    // Infinite: the player's wealth at the top, not a damaged value to start over from.
    Log::Error("the saved ", key, " was infinite; it is kept at the largest amount, ",
               std::numeric_limits<float>::max());
    Store().SetFloat(key, std::numeric_limits<float>::max());
    SaveNow();
    return std::numeric_limits<float>::max();
  }
  // Mended in the save too, so the player is told once and not at every read.
  Log::Error("the saved ", key, " was unusable (", value, "); it counts as ", defaultValue);
  Store().SetFloat(key, defaultValue);
  SaveNow();
  return defaultValue;
}

float GameData::GameCoin() { return ReadAmount(StoreKeys::GameCoin, StoreKeys::GameCoinDefault); }

void GameData::SetGameCoin(float value) {
  // Stored before the message goes out, so a listener that calls GameCoin() reads the new balance.
  // The save comes last and takes along whatever the listeners stored.
  Store().SetFloat(StoreKeys::GameCoin, Saturated(StoreKeys::GameCoin, value));
  MessageCenter::Instance().Send(MessageName::ADD_Diam);
  SaveNow();
}

int GameData::GameDiam() { return Store().GetInt(StoreKeys::GameDiam, 0); }

void GameData::SetGameDiam(int value) {
  Store().SetInt(StoreKeys::GameDiam, value);
  SaveNow();
}

// A missing key also reads as 0, so a new game starts with the guide on.
bool GameData::GameGuide() { return Store().GetFloat(StoreKeys::GameGuide, 0.0f) == 0.0f; }

void GameData::SetGameGuide(bool) {
  Store().SetFloat(StoreKeys::GameGuide, 1.0f);
  SaveNow();
}

float GameData::GetHeapCapacity(int index) { return ReadAmount(HeapKey(index), 0.0f); }

void GameData::SetHeapCapacity(int index, float value) {
  Store().SetFloat(HeapKey(index), value);
  SaveNow();
}

// A negative count is only raised to 0 for the caller; unlike ReadAmount this neither logs nor
// writes back.
int GameData::GetLineUnits() { return std::max(Store().GetInt(StoreKeys::FactoryLineUnits, 0), 0); }

void GameData::SetLineUnits(int units) {
  Store().SetInt(StoreKeys::FactoryLineUnits, units);
  SaveNow();
}

void GameData::SetHeapCapacityAndLineUnits(int index, float value, int units) {
  Store().SetFloat(HeapKey(index), value);
  Store().SetInt(StoreKeys::FactoryLineUnits, units);
  SaveNow();
}

int GameData::GetLevelValue(std::string_view name) { return Store().GetInt(LevelKey(name), 0); }

void GameData::SetLevelValue(std::string_view name, int value) {
  Store().SetInt(LevelKey(name), value);
  SaveNow();
}

bool GameData::IsFreeUpGrade(std::string_view area, std::string_view sheet) {
  // All calls share this buffer, so the method must stay on one thread.
  static std::string key;  // grows once to the longest key, then is reused
  key.assign(StoreKeys::FreeUpGrade).append(area);
  return Store().StringEquals(key, sheet, "");
}

std::string GameData::GetFreeUpGrade(std::string_view area) { return Store().GetString(FreeKey(area), ""); }

void GameData::SetFreeUpGrade(std::string_view area, std::string_view sheet) {
  Store().SetString(FreeKey(area), sheet);
  SaveNow();
}

namespace {
// Limits the upper end only. Not-a-number fails the comparison and comes back unchanged, which is
// why DoubleEarningsTime tests for it separately.
float CappedDoubleEarnings(float value) {
  const float max = GloBalModel::Config(GlobalNum::DoubleOutputMaxTime);
  return value > max ? max : value;
}
}  // namespace

float GameData::DoubleEarningsTime() {
  const float stored = Store().GetFloat(StoreKeys::DoubleEarningsTime, 0.0f);
  // The value is good only if the cap leaves it as it is. With a maximum of 100, a stored 150 is
  // capped to 100, differs, and is mended to 100. The maximum comes from the table, so lowering it
  // there also shortens longer times in old saves.
  if (stored >= 0.0f && stored == CappedDoubleEarnings(stored)) return stored;
  const float mended = std::isnan(stored) || stored < 0.0f ? 0.0f : CappedDoubleEarnings(stored);
  Log::Error("the saved ", StoreKeys::DoubleEarningsTime, " was unusable (", stored, "); it counts as ", mended);
  SetDoubleEarningsTime(mended);
  return mended;
}

void GameData::SetDoubleEarningsTime(float value) {
  CountDoubleEarningsTime(value);
  SaveNow();
}

// A caller that counts down must stop at 0 itself: a negative time is stored as given, and the
// next read logs it as unusable.
void GameData::CountDoubleEarningsTime(float value) {
  Store().SetFloat(StoreKeys::DoubleEarningsTime, CappedDoubleEarnings(value));
}

}  // namespace cacao
