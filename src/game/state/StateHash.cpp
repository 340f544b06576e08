/*
 * Folds the game's saved figures and whatever the registered sources add into one 64-bit FNV-1a
 * hash. Compute starts from a fresh hash, mixes the figures in a fixed order and then calls the
 * sources in the order they were added. Mixing depends on order, so two runs compare only if both
 * registered the same sources in the same order.
 */
#include "game/state/StateHash.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "game/state/GameData.h"

namespace cacao {
namespace {

struct Entry {
  std::string name;
  StateHash::Source source;
};
std::vector<Entry>& Sources() {
  static std::vector<Entry> sources;
  return sources;
}

constexpr const char* kSheets[] = {
    "TreeRecovery",       "NumberOfWorkers", "EfficiencyOfWorkers", "NumberOfFroklifts", "CapacityOfForklift",
    "GoodsCapacity1",     "GoodsCapacity2",  "GoodsCapacity3",      "NumberOfTrucks",    "CapacityOfTrucks",
    "ChocolateUnitPrice", "WorkerSpeed",     "ForkliftSpeed",       "TruckSpeed",        "Plantation",
    "Production",         "Office"};

}  // namespace

void StateHash::AddSource(std::string name, Source source) {
  // Removing first means a replaced source moves to the end of the list, which changes the order
  // of mixing.
  RemoveSource(name);
  Sources().push_back({std::move(name), std::move(source)});
}

void StateHash::RemoveSource(const std::string& name) {
  std::erase_if(Sources(), [&](const Entry& e) { return e.name == name; });
}

std::uint64_t StateHash::Compute() {
  StateHash h;
  h.Mix(GameData::GameCoin());
  for (int heap = 1; heap <= 3; ++heap) h.Mix(GameData::GetHeapCapacity(heap));
  h.Mix(static_cast<std::uint64_t>(GameData::GetLineUnits()));
  for (const char* sheet : kSheets) h.Mix(GameData::GetLevelValue(sheet));
  // A source must not add or remove sources here, since that would invalidate this loop.
  for (const Entry& e : Sources()) e.source(h);
  return h.value();
}

std::string StateHash::Text() {
  // Sixteen digits and the closing zero.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Compute()));
  return text;
}

void StateHash::Mix(std::uint64_t bits) {
  // Lowest byte first, by shifting, so the machine's byte order does not matter.
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (bits >> (8 * i)) & 0xffu;
    hash_ *= 1099511628211ull;  // FNV-1a prime
  }
}

void StateHash::Mix(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Mix(static_cast<std::uint64_t>(bits));
}

void StateHash::Mix(const glm::vec3& v) {
  Mix(v.x);
  Mix(v.y);
  Mix(v.z);
}

}  // namespace cacao
