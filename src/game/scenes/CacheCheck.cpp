#include "game/scenes/CacheCheck.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/production/FactoryScript.h"
#include "game/state/GameValue.h"

namespace cacao {

struct CacheCheck::Counts {
  std::int64_t checks = 0;
  std::int64_t differences = 0;
};

CacheCheck::Counts& CacheCheck::Counted() { return Engine::Current().run().Get<Counts>(); }
std::int64_t CacheCheck::checks() { return Counted().checks; }
std::int64_t CacheCheck::differences() { return Counted().differences; }

void CacheCheck::StartEvery(int frames) {
  GameObject* holder = World::Current().Create("CacheCheck");
  World::Current().DontDestroyOnLoad(holder);
  holder->AddComponent<CacheCheck>()->every_ = std::max(frames, 1);
}

std::vector<CacheDifference> CacheCheck::Run() {
  FactoryScript* factory = FactoryScript::Instance.get();
  // The values are derived at the game scene's entry, together with the factory.
  if (!factory) return {};
  std::vector<CacheDifference> found = GameValue::Differences();
  for (CacheDifference& d : factory->HeapDifferences()) found.push_back(std::move(d));
  return found;
}

// After the frame's Update, delayed calls and tweens: whatever changed a value this frame has
// also refreshed it by now.
void CacheCheck::LateUpdate() {
  if (++frame_ < every_) return;
  frame_ = 0;
  Counts& counted = Counted();
  ++counted.checks;
  for (const CacheDifference& d : Run()) {
    ++counted.differences;
    Log::Error("cache check at frame ", Time::frameCount(), ": ", d.value, " is cached as ", d.cached,
               " but the save and the tables give ", d.recomputed);
  }
}

}  // namespace cacao
