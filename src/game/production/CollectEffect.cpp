#include "game/production/CollectEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ObjectPoolMag.h"
#include "game/core/UIManager.h"

namespace cacao {

namespace {
constexpr const char* kCoinParent = "/Canvas";
constexpr const char* kDiamondParent = "/Canvas/FlyCoinCanvas";
constexpr float kSpreadPerCoin = 0.022f;
constexpr float kLeastSpread = 0.5f;
constexpr float kScatterSeconds = 0.2f;
constexpr float kFlightStepPerCoin = 0.03f;
constexpr float kShortestFlight = 0.3f;
constexpr float kLongestFlight = 1.0f;
constexpr float kWaitBase = 0.3f;
constexpr float kLinger = 0.1f;
// The spread is reckoned in the units of an interface camera that sees the 1920-unit-tall
// reference screen as 10 units; our interface's world space is the reference's own units,
// so a scatter of 0.5 is 96 of them (about a coin's width and a half), not half a unit.
constexpr float kInterfaceUnitsPerSpreadUnit = 1920.0f / 10.0f;

Transform* Parent(const char* path) {
  GameObject* found = World::Current().Find(path);
  return found ? &found->transform() : nullptr;
}

glm::vec3 Flat(const glm::vec3& p) { return {p.x, p.y, 0.0f}; }

// One coin: scatter, wait, fly to the counter, linger, back to the pool.
void Fly(GameObject& coin, const glm::vec3& start, const glm::vec3& end, float spread, int i) {
  RandomStream& random = Random::Cosmetic();
  const float rx = random.Range(-spread, spread);
  const float ry = random.Range(-spread, spread);
  coin.transform().SetPosition(start);
  const glm::vec3 scatter = glm::vec3(rx, ry, 0.0f) * kInterfaceUnitsPerSpreadUnit;
  Ref<GameObject> flying(&coin);
  Tweens::Sequence()
      .Append(Tweens::Move(coin.transform(), start + scatter, kScatterSeconds))
      .Append(Tweens::Move(coin.transform(), end, CollectEffect::FlightSeconds(spread, i))
                  .SetEase(Ease::InCubic)
                  .SetDelay(CollectEffect::WaitSeconds(std::sqrt(rx * rx + ry * ry))))
      .AppendInterval(kLinger)
      .OnComplete([flying] {
        if (GameObject* done = flying.get()) ObjectPoolMag::Instance().RecycleObj(done);
      })
      .SetRealTime()
      .SetTarget(coin);
}
}  // namespace

float CollectEffect::Spread(int n) { return std::max(static_cast<float>(n) * kSpreadPerCoin, kLeastSpread); }

float CollectEffect::FlightSeconds(float spread, int i) {
  return std::clamp(spread + static_cast<float>(i) * kFlightStepPerCoin, kShortestFlight, kLongestFlight);
}

float CollectEffect::WaitSeconds(float distance) { return kWaitBase * std::pow(2.0f, distance); }

void CollectEffect::CollectCoin(const glm::vec3& startPos, int num) {
  Transform* parent = Parent(kCoinParent);
  const GameObject* counter = UIManager::Instance().coinCounter.get();
  if (!parent || !counter) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(kCoinSound);
  FlyToTop(startPos, counter->transform().position(), num, kCoinTemplate, *parent);
}

void CollectEffect::CollectDiam(const glm::vec3& startPos, const glm::vec3& endPos, int num) {
  if (Transform* parent = Parent(kDiamondParent)) FlyToTop(startPos, endPos, num, kDiamondTemplate, *parent);
}

void CollectEffect::FlyToTop(const glm::vec3& startPos, const glm::vec3& endPos, int num, std::string_view templatePath,
                             Transform& parent) {
  if (num < 1) return;
  const int n = std::min(num, kMostCoins);
  const float spread = Spread(n);
  for (int i = 0; i < n; ++i) {
    GameObject* coin = ObjectPoolMag::Instance().GetObj(templatePath);
    if (!coin) return;
    // In front of what is there now, its layout the template's.
    coin->transform().SetParent(&parent, false);
    coin->transform().SetSiblingIndex(parent.childCount() - 1);
    Fly(*coin, Flat(startPos), Flat(endPos), spread, i);
  }
}

}  // namespace cacao
