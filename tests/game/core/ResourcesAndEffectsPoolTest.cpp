/*
 * These tests put small JSON templates in a temporary folder and check how ResourcesMgr loads them
 * and how ObjectPoolMag hands out copies of them. ResourcesMgr finds a template under the resource
 * root and can keep it cached, and LoadAsset also places a copy in the scene. The pool keeps one
 * inactive copy as its own template and reuses returned objects before it makes new ones. The
 * fixture points the root at the temporary folder before a test asks for a resource, and the
 * captured log shows which failures were reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/ObjectPoolMag.h"
#include "game/core/ResourcesMgr.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Stands for the coin of a reward burst: it runs every frame once it is awake.
class FlyingCoin : public Component {
  CACAO_COMPONENT(FlyingCoin)

 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
CACAO_REGISTER_COMPONENT(FlyingCoin)

class ResourcesAndEffects : public ::testing::Test {
 protected:
  ResourcesAndEffects() {
    Write("Effects/Coin", R"({"name": "Coin", "components": [{"type": "FlyingCoin"}]})");
    // The temporary root also carries one scene, without objects, for the tests that call
    // LoadScene.
    Write("Scenes/Game", R"({"objects": []})");
    Write("Items/Box", R"({"name": "ChocolateBox", "position": [1, 2, 3]})");
    Resources::SetRoot(assets.path());
    // The pool is reached through a shared instance, so it is emptied before the test body asks it
    // for anything.
    ObjectPoolMag::Instance().ClearPool();
  }
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  test::TestGame game;
  test::TempFolder assets{"cacao-assets"};
  LogCapture log;
};

TEST_F(ResourcesAndEffects, AMissingResourceIsReportedWithItsPath) {
  ResourcesMgr& mgr = ResourcesMgr::Instance();
  EXPECT_EQ(mgr.LoadResource("No/Such", true), nullptr);
  EXPECT_TRUE(log.Contains("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=No/Such"));
  // LoadAsset reports the same path as LoadResource did, so without this clearing the next checks
  // could pass on the earlier message.
  log.Clear();
  EXPECT_EQ(mgr.LoadAsset("No/Such", false), nullptr);
  EXPECT_TRUE(log.Contains("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=No/Such"));
  // A failed LoadAsset leaves two messages, one from the lookup and one from the copying step that
  // got nothing to copy.
  EXPECT_TRUE(log.Contains("ResourcesMgr/LoadAsset()/克隆资源不成功，请检查。 path=No/Such"));
}

TEST_F(ResourcesAndEffects, LoadAssetMakesACopyInTheScene) {
  GameObject* box = ResourcesMgr::Instance().LoadAsset("Items/Box", false);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "ChocolateBox");
  EXPECT_EQ(box->transform().parent(), nullptr);
  EXPECT_EQ(box->transform().position(), glm::vec3(1, 2, 3));
  EXPECT_NE(ResourcesMgr::Instance().LoadAsset("Items/Box", false), box) << "a new copy every time";
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesAndEffects, OnlyCachedTemplatesOutliveTheirFiles) {
  ResourcesMgr& mgr = ResourcesMgr::Instance();
  ASSERT_NE(mgr.LoadResource("Items/Box", false), nullptr);
  const Template* cached = mgr.LoadResource("Effects/Coin", true);
  ASSERT_NE(cached, nullptr);
  std::filesystem::remove_all(assets / "Items");
  std::filesystem::remove_all(assets / "Effects");
  // The engine keeps a cache of its own. It has to be dropped along with the files, or the Box
  // lookup could still succeed and say nothing about the manager's cache.
  Resources::ClearCache();
  EXPECT_EQ(mgr.LoadResource("Items/Box", false), nullptr);
  // Passing false here still finds the coin. The flag decides whether a load is kept, not whether
  // a kept template may be used.
  const Template* again = mgr.LoadResource("Effects/Coin", false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "Coin");
}

TEST_F(ResourcesAndEffects, TheLoaderLivesOnThePersistentRoot) {
  ResourcesMgr& mgr = ResourcesMgr::Instance();
  EXPECT_EQ(mgr.gameObject().name(), "MonoSingletionRoot");
  ASSERT_TRUE(game.LoadScene(1));
  EXPECT_EQ(&ResourcesMgr::Instance(), &mgr);
}

TEST_F(ResourcesAndEffects, EffectObjectsAreCopiesOfOneHiddenTemplate) {
  ObjectPoolMag& pool = ObjectPoolMag::Instance();
  GameObject* a = pool.GetObj("Effects/Coin");
  GameObject* b = pool.GetObj("Effects/Coin");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Effects/Coin") << "named after what was asked for";
  EXPECT_TRUE(a->activeInHierarchy());
  std::vector<FlyingCoin*> coins;
  // The true argument takes in inactive objects. Without it the hidden template would be missing
  // and the count would be 2, not 3.
  game.world().FindObjectsOfType(coins, true);
  ASSERT_EQ(coins.size(), 3u) << "two handed out and the template they are copied from";
  game.Frames(2);
  int running = 0;
  // The search promises no order that the test relies on, so it counts the coins that ran instead
  // of picking out the template.
  for (FlyingCoin* c : coins) running += c->updates > 0 ? 1 : 0;
  EXPECT_EQ(running, 2) << "the template neither shows nor runs";
}

TEST_F(ResourcesAndEffects, RecycledEffectsComeBackFirstUntilThePoolIsCleared) {
  ObjectPoolMag& pool = ObjectPoolMag::Instance();
  GameObject* a = pool.GetObj("Effects/Coin");
  pool.RecycleObj(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.GetObj("Effects/Coin"), a);
  EXPECT_TRUE(a->activeSelf());
  // The object must be idle again before the clearing. Were it still handed out, the next GetObj
  // would return something else even if ClearPool did nothing.
  pool.RecycleObj(a);
  pool.ClearPool();
  EXPECT_NE(pool.GetObj("Effects/Coin"), a);
  EXPECT_TRUE(a->alive()) << "clearing forgets, it destroys nothing";
}

TEST_F(ResourcesAndEffects, AnEffectThatLoadsNothingIsAbsentAndASceneChangeReloadsTheTemplate) {
  ObjectPoolMag& pool = ObjectPoolMag::Instance();
  EXPECT_EQ(pool.GetObj("No/Coin"), nullptr);
  EXPECT_TRUE(log.Contains("path=No/Coin"));
  ASSERT_NE(pool.GetObj("Effects/Coin"), nullptr);
  ASSERT_TRUE(game.LoadScene(1));  // the template copy goes with the old scene
  // The pool must notice that its template died with the old scene and load it again, rather than
  // copy from a dead object.
  GameObject* after = pool.GetObj("Effects/Coin");
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->activeInHierarchy());
}

}  // namespace
}  // namespace cacao
