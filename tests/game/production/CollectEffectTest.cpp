// The reward fly-ins in the real game scene: coins to the coin counter on real time,
// diamonds to the diamond counter, the coin burst, the rising text.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"
#include "game/core/AudioManager.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "game/production/AnimManager.h"
#include "game/production/CoinAnim.h"
#include "game/production/CoinTextAnim.h"
#include "game/production/CollectEffect.h"
#include "game/production/DiamAnim.h"
#include "game/state/DataManager.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class CollectEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(Resources::DefaultRoot());
    UISystem::Current().SetScreenSize({1080, 1920});
    game.engine().store().SetInt("GuideCount", -1);  // no tutorial car in the way
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(1);
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use `main`
    // without checking it.
    main = UIManager::Instance().mainPage.get();
    ASSERT_NE(main, nullptr);
  }
  // The time scale is global, so a test that stops time would otherwise leave it stopped for the
  // tests after it.
  void TearDown() override { Time::SetTimeScale(1.0f); }

  // The flying coins under "/Canvas": those in the air (active) and all made so far.
  std::vector<GameObject*> Coins(bool flyingOnly) {
    std::vector<GameObject*> coins;
    for (Transform* child : game.world().Find("/Canvas")->transform().children()) {
      GameObject& o = child->gameObject();
      if (o.name() == CollectEffect::kCoinTemplate && (!flyingOnly || o.activeSelf())) coins.push_back(&o);
    }
    return coins;
  }
  // Counts sound objects by name under the audio manager, not whether they are still playing, so
  // the number is expected to grow by one with each grant.
  int CoinSounds() {
    int n = 0;
    for (Transform* child : AudioManager::Instance()->transform().children()) {
      n += child->gameObject().name() == CollectEffect::kCoinSound;
    }
    return n;
  }
  // The depth is dropped because the coins fly at z = 0, whatever the depth of the counter or of
  // the start point.
  glm::vec3 CounterXY() {
    const glm::vec3 p = main->coinBox->position();
    return {p.x, p.y, 0.0f};
  }

  test::TestGame game;
  MainPage* main = nullptr;
};

TEST_F(CollectEffectTest, TwentyCoinsFlyOnRealTimeToTheCounterWithOneSoundAndGoBackToTheirPool) {
  Time::SetTimeScale(0.0f);  // a video is showing: the coins fly all the same
  const glm::vec3 start(-200.0f, -300.0f, 40.0f);
  CollectEffect::CollectCoin(start, 20);
  ASSERT_EQ(Coins(true).size(), 20u);
  EXPECT_EQ(CoinSounds(), 1);
  for (GameObject* coin : Coins(true)) EXPECT_EQ(coin->transform().position(), glm::vec3(start.x, start.y, 0.0f));
  game.Seconds(0.5f);  // scattered, and none has reached the counter yet (the first flies 0.5 s after a 0.3 s wait)
  // The farthest scatter is the corner of the square: 96 × √2 ≈ 135.8 units, just inside the bound
  // of about 136.3.
  for (GameObject* coin : Coins(true)) {
    // Scattered up to 0.5 each way, 96 interface units to 0.5.
    EXPECT_LT(glm::distance(coin->transform().position(), glm::vec3(start.x, start.y, 0.0f)), 96.0f * 1.42f);
  }
  // The longest: 0.2 s scatter, 0.3 × 2^√(0.5² + 0.5²) s wait, 1 s flight, 0.1 s at the counter.
  game.Seconds(1.85f);
  // By now 2.35 s have passed, while the longest trip takes 0.2 + 0.49 + 1 + 0.1 ≈ 1.79 s.
  EXPECT_TRUE(Coins(true).empty());
  // Pooled coins are inactive but stay under the canvas where they landed, so their positions
  // still show where each flight ended.
  for (GameObject* coin : Coins(false)) EXPECT_EQ(coin->transform().position(), CounterXY());

  // A second grant takes the same coins again.
  CollectEffect::CollectCoin(start, 20);
  EXPECT_EQ(Coins(true).size(), 20u);
  // Counting the inactive coins too proves the reuse: a second set of new coins would make 40.
  EXPECT_EQ(Coins(false).size(), 20u);
  EXPECT_EQ(CoinSounds(), 2);
}

TEST_F(CollectEffectTest, AtMostTwentyFlyAndNoneForNothing) {
  GameObject* canvas = game.world().Find("/Canvas");
  CollectEffect::FlyToTop({0, 0, 0}, {100, 100, 0}, 50, CollectEffect::kCoinTemplate, canvas->transform());
  EXPECT_EQ(Coins(true).size(), 20u);
  // The first batch must be back in the pool, or its coins would be counted as flying after the
  // call for none.
  game.Seconds(2.5f);
  const std::size_t objects = game.world().objectCount();
  CollectEffect::FlyToTop({0, 0, 0}, {100, 100, 0}, 0, CollectEffect::kCoinTemplate, canvas->transform());
  EXPECT_TRUE(Coins(true).empty());
  EXPECT_EQ(game.world().objectCount(), objects);
}

TEST(CollectEffectTimes, SpreadFlightsAndWaitsFollowTheCoinCount) {
  EXPECT_FLOAT_EQ(CollectEffect::Spread(20), 0.5f);  // 20 × 0.022 = 0.44 is below the least spread
  EXPECT_FLOAT_EQ(CollectEffect::Spread(1), 0.5f);
  struct Flight {
    int coin;
    float seconds;
  };
  // The expected times grow by 0.03 s per coin from 0.5 s and stop at 1 s: coin 16 gives 0.5 +
  // 0.48 = 0.98, and coin 17 would give 1.01 but is held at 1.
  for (const Flight f : {Flight{0, 0.5f}, Flight{10, 0.8f}, Flight{16, 0.98f}, Flight{17, 1.0f}, Flight{19, 1.0f}}) {
    EXPECT_NEAR(CollectEffect::FlightSeconds(0.5f, f.coin), f.seconds, 1e-6f) << "coin " << f.coin;
  }
  EXPECT_FLOAT_EQ(CollectEffect::WaitSeconds(0.0f), 0.3f);
  // The wait is 0.3 × 2^distance, so a distance of 0.5 gives 0.3 × 1.414 ≈ 0.424 s.
  EXPECT_NEAR(CollectEffect::WaitSeconds(0.5f), 0.424f, 0.001f);
}

TEST_F(CollectEffectTest, DiamondsGrantedFromAButtonFlyFromItToTheDiamondCounter) {
  RectTransform& button = *main->setBtn->gameObject().rectTransform<RectTransform>();
  ASSERT_TRUE(DataManager::Instance().ADDDiam(3, button));
  std::vector<DiamAnim*> diamonds;
  game.world().FindObjectsOfType(diamonds);
  // The number that fly is checked against kDiamonds, not against the 3 granted.
  ASSERT_EQ(diamonds.size(), static_cast<std::size_t>(AnimManager::kDiamonds));
  GameObject* counter = game.world().Find(DiamAnim::kCounterName);
  ASSERT_NE(counter, nullptr);
  for (DiamAnim* d : diamonds) {
    // They already hang under the counter but keep the button's world position, so the flight
    // starts at the button.
    EXPECT_EQ(d->transform().parent(), &counter->transform());
    EXPECT_EQ(d->transform().position(), button.position());
  }
  game.Seconds(1.1f);
  diamonds.clear();
  game.world().FindObjectsOfType(diamonds);
  EXPECT_TRUE(diamonds.empty());
  // A spend flies nothing.
  ASSERT_TRUE(DataManager::Instance().ADDDiam(-1, button));
  // No frame is needed before this search: the grant above had its diamonds in the world as soon
  // as the call returned.
  game.world().FindObjectsOfType(diamonds);
  EXPECT_TRUE(diamonds.empty());
}

TEST_F(CollectEffectTest, ABurstThrowsTwentyCoinsThatRiseFallAndGoBackToThePool) {
  GameObject* spot = game.world().Create("BurstSpot");
  spot->transform().SetPosition({10.0f, 2.0f, 5.0f});
  AnimManager::Instance().CoinBoom(spot->transform(), "Effect/coin");
  std::vector<CoinAnim*> coins;
  game.world().FindObjectsOfType(coins);
  ASSERT_EQ(coins.size(), static_cast<std::size_t>(AnimManager::kBurstCoins));
  game.Seconds(0.1f);
  for (CoinAnim* c : coins) {
    EXPECT_GT(c->transform().position().y, 2.0f) << "thrown up first";
    // The coins fly one unit in front of the spot in depth, 5 - 1 = 4, and the throw spreads them
    // only in x and y.
    EXPECT_EQ(c->transform().position().z, 4.0f);
  }
  // With the 0.1 s already played, this ends just past the whole fall.
  game.Seconds(CoinAnim::kFallSeconds);
  // The pointers found at the start remain usable because finished coins are switched off for the
  // pool, not destroyed.
  for (CoinAnim* c : coins) {
    EXPECT_LT(c->transform().position().y, 2.0f) << "then fallen";
    EXPECT_FALSE(c->gameObject().activeSelf()) << "and back in the pool";
  }
}

TEST_F(CollectEffectTest, ARisingTextKeepsItsPlaceAcrossAndInDepth) {
  GameObject* label = game.world().Create("Label");
  label->transform().SetPosition({3.0f, 1.0f, 7.0f});
  auto* rise = label->AddComponent<CoinTextAnim>();
  rise->Init();
  game.Seconds(1.0f);
  const glm::vec3 p = label->transform().position();
  EXPECT_FLOAT_EQ(p.x, 3.0f);
  EXPECT_FLOAT_EQ(p.z, 7.0f);
  // Five units in a second is about 0.083 per frame at 60 frames a second, so the tolerance allows
  // for roughly one frame.
  EXPECT_NEAR(p.y, 1.0f + 5.0f, 0.1f);
}

}  // namespace
}  // namespace cacao
