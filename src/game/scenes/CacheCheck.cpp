#include "game/scenes/CacheCheck.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/production/FactoryScript.h"
#include "game/state/GameValue.h"

namespace cacao {

void CacheCheck::StartEvery(int frames) {
  GameObject* holder = World::Current().Create("CacheCheck");
  World::Current().DontDestroyOnLoad(holder);
  holder->AddComponent<CacheCheck>()->every_ = std::max(frames, 1);
  checks_ = 0;
  differences_ = 0;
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
  ++checks_;
  for (const CacheDifference& d : Run()) {
    ++differences_;
    Log::Error("cache check at frame ", Time::frameCount(), ": ", d.value, " is cached as ", d.cached,
               " but the save and the tables give ", d.recomputed);
  }
}

}  // namespace cacao
