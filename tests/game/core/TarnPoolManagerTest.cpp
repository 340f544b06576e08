/*
 * Exercises a pool that keeps inactive object copies under the manager's own object, in one queue
 * per name. Get hands out the front copy, or makes a batch first when the queue is empty;
 * BackToPool switches a copy off, names it after its pool, hangs it under the manager and queues
 * it at the back. The tests send copies round this loop and check counts, order, parents and
 * callbacks. Others cover delayed returns, copies or managers destroyed in between, and the
 * optional singleton registration, whose flag must be set before the creation step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/TarnPoolManager.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Counts what a pooled item lives through.
class ItemProbe : public Component {
  CACAO_COMPONENT(ItemProbe)

 public:
  int awakes = 0, enables = 0, disables = 0;

 protected:
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};
// The registration lets the templates and scenes below name the component by its type string.
CACAO_REGISTER_COMPONENT(ItemProbe)

Template MakeTemplate(const std::string& name) {
  // Pools are keyed by the bare name: the template at "Items/Cocoa" fills the pool "Cocoa".
  return Template("Items/" + name, {{"name", name}, {"components", {{{"type", "ItemProbe"}}}}});
}

class Pools : public ::testing::Test {
 protected:
  // This manager keeps isSingleton at its default, so it never takes TarnPoolManager::Instance
  // from the tests that register one.
  Pools() {
    GameObject* host = game.world().Create("TarnPoolManager");
    pool = host->AddComponent<TarnPoolManager>();
  }

  // The idle copies of a pool in hand-out order, read by taking them all and putting them
  // back in the same order.
  std::vector<GameObject*> Drain(std::string_view name) {
    std::vector<GameObject*> out;
    while (GameObject* o = pool->Get(name)) out.push_back(o);
    // Returned only after the taking loop has ended: a copy put back inside it would join the
    // queue again and the loop would never run dry.
    for (GameObject* o : out) pool->BackToPool(o);
    return out;
  }
  bool IsIdleUnderPool(GameObject* o, std::string_view name) {
    return !o->activeSelf() && o->transform().parent() == &pool->transform() && o->name() == name;
  }

  test::TestGame game;
  TarnPoolManager* pool = nullptr;
  Template cocoa = MakeTemplate("Cocoa");
  Template fruit = MakeTemplate("Fruit");
};

TEST_F(Pools, AnEmptyHolderPoolMakesFiveAndHandsOutOne) {
  GameObject* holder = pool->GetGameObject();
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->activeInHierarchy());
  EXPECT_EQ(holder->name(), "GameObject");
  // The empty pool made a batch of five and one was handed out, 5 - 1 = 4.
  EXPECT_EQ(pool->IdleCount("GameObject"), 4u);
  for (GameObject* idle : Drain("GameObject")) EXPECT_TRUE(IsIdleUnderPool(idle, "GameObject"));
}

TEST_F(Pools, GetOnAnEmptyPoolMakesTheAskedCountButAtLeastFive) {
  struct Case {
    int createCount;
    std::size_t idleAfter;
  };
  int n = 0;
  // A count of zero or below falls back to a batch of five, so 0 and -3 leave 4 idle. A positive
  // count is used as it is: 1 leaves 0, 7 leaves 6.
  for (const Case c : {Case{0, 4}, Case{-3, 4}, Case{1, 0}, Case{5, 4}, Case{7, 6}}) {
    // A new name for each case gives it an empty pool; idle copies left by an earlier case would
    // be handed out and no batch made.
    const Template item = MakeTemplate("Item" + std::to_string(n++));
    GameObject* copy = pool->Get(&item, c.createCount);
    ASSERT_NE(copy, nullptr) << "count " << c.createCount;
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->name(), item.name());
    EXPECT_EQ(pool->IdleCount(item.name()), c.idleAfter) << "count " << c.createCount;
  }
}

TEST_F(Pools, InitGrowsBySizeOnlyWhenThePoolHoldsFewer) {
  pool->Init(&cocoa, 3);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 3u);
  pool->Init(&cocoa, 3);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 3u) << "already holds three";
  pool->Init(&cocoa, 5);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 8u) << "grows by five, not up to five";
  pool->InitGameObject(2);
  // Two are held and four asked for, so four more are made: 2 + 4 = 6.
  pool->InitGameObject(4);
  EXPECT_EQ(pool->IdleCount("GameObject"), 6u);
  for (GameObject* idle : Drain("Cocoa")) EXPECT_TRUE(IsIdleUnderPool(idle, "Cocoa"));
}

TEST_F(Pools, CopiesAreHandedOutInTheOrderTheyWereReturned) {
  GameObject* a = pool->Get(&cocoa, 3);
  // Served from the first batch of three. The count matters only when the pool is empty, so three
  // takes leave nothing idle.
  GameObject* b = pool->Get(&cocoa, 3);
  GameObject* c = pool->Get(&cocoa, 3);
  ASSERT_EQ(pool->IdleCount("Cocoa"), 0u);
  pool->BackToPool(b);
  pool->BackToPool(c);
  pool->BackToPool(a);
  EXPECT_EQ(pool->Get(&cocoa, 5), b);
  EXPECT_EQ(pool->Get(&cocoa, 5), c);
  EXPECT_EQ(pool->Get(&cocoa, 5), a);
}

TEST_F(Pools, ReturningTwiceKeepsOneEntry) {
  GameObject* a = pool->Get(&cocoa, 1);
  pool->BackToPool(a);
  pool->BackToPool(a);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 1u);
  EXPECT_EQ(pool->Get(&cocoa, 1), a);
  EXPECT_NE(pool->Get(&cocoa, 1), a) << "a second take makes a new copy";
}

// Hand-outs from a large pool and returns in another order: the pool's object holds exactly
// the idle copies, each once.
TEST_F(Pools, TheShelfHoldsExactlyTheIdleCopiesAfterMixedTraffic) {
  pool->Init(&cocoa, 40);
  std::vector<GameObject*> out;
  // 40 - 25 leaves 15 idle. The even indices return 13 copies and the odd ones 12, which brings
  // the pool back to 40.
  for (int i = 0; i < 25; ++i) out.push_back(pool->Get(&cocoa, 5));
  out[3]->transform().SetParent(&pool->transform());  // handed out, but hung back by hand
  for (std::size_t i = 0; i < out.size(); i += 2) pool->BackToPool(out[i]);
  // Reordering the children by hand checks that the pool does not depend on a copy keeping its
  // place among its siblings.
  pool->transform().GetChild(0)->SetSiblingIndex(7);
  for (std::size_t i = 1; i < out.size(); i += 2) {
    out[i]->transform().SetParent(nullptr);
    pool->BackToPool(out[i]);
  }
  const std::vector<Transform*>& shelf = pool->transform().children();
  std::vector<GameObject*> idle = Drain("Cocoa");
  ASSERT_EQ(idle.size(), 40u);
  EXPECT_EQ(shelf.size(), 40u);
  for (GameObject* o : idle) {
    EXPECT_TRUE(IsIdleUnderPool(o, "Cocoa"));
    // Forty idle copies, each found once among forty children, leave no room for a stray or
    // repeated child.
    EXPECT_EQ(std::count(shelf.begin(), shelf.end(), &o->transform()), 1);
  }
}

TEST_F(Pools, AnObjectReturnedUnderAnotherNameBelongsToThatPoolOnly) {
  GameObject* a = pool->Get(&cocoa, 1);
  // The name passed in wins over the object's own and renames it, so later returns without a name
  // go to the new pool.
  pool->BackToPool("Fruit", a);
  EXPECT_EQ(a->name(), "Fruit");
  EXPECT_EQ(pool->IdleCount("Fruit"), 1u);
  EXPECT_NE(pool->Get(&cocoa, 1), a);
  EXPECT_EQ(pool->Get(&fruit, 1), a);

  // An idle copy moved between pools leaves the old one.
  GameObject* b = pool->Get(&cocoa, 1);
  pool->BackToPool(b);
  // b is still queued under Cocoa here. If that entry stayed, both pools could hand out the same
  // object.
  pool->BackToPool("Fruit", b);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 0u);
  EXPECT_EQ(Drain("Fruit"), std::vector<GameObject*>{b});
}

TEST_F(Pools, ReturningFromAHolderTakesEveryDescendantAndLeavesTheHolder) {
  GameObject* box = game.world().Create("cocoaBox");
  GameObject* holder = pool->GetGameObject();
  holder->transform().SetParent(&box->transform());
  GameObject* left = pool->Get(&cocoa, 5);
  GameObject* right = pool->Get(&fruit, 5);
  left->transform().SetParent(&holder->transform());
  right->transform().SetParent(&holder->transform());
  right->SetActive(false);
  GameObject* nested = game.world().Create("Wrapper", &right->transform());
  const std::size_t cocoaIdle = pool->IdleCount("Cocoa");

  // The wrapper sits below right, two levels down, yet each object ends directly under the manager
  // and not under its former parent.
  pool->BackToPoolFromParent(holder);
  EXPECT_EQ(holder->transform().childCount(), 0);
  EXPECT_EQ(holder->transform().parent(), &box->transform()) << "the holder itself stays";
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_TRUE(IsIdleUnderPool(left, "Cocoa"));
  EXPECT_TRUE(IsIdleUnderPool(right, "Fruit")) << "inactive children are returned too";
  EXPECT_TRUE(IsIdleUnderPool(nested, "Wrapper")) << "and nested ones, into their own pools";
  EXPECT_EQ(pool->IdleCount("Cocoa"), cocoaIdle + 1);

  pool->GameObjectBackToPool(holder);
  EXPECT_TRUE(IsIdleUnderPool(holder, "GameObject"));
  // The first GetGameObject() made five and handed out this holder; its return restores the 4 idle
  // to 5.
  EXPECT_EQ(pool->IdleCount("GameObject"), 5u);
}

TEST_F(Pools, APooledCopyIsWokenOnceAndSwitchedOnAndOffWithEachUse) {
  GameObject* a = pool->Get(&cocoa, 1);
  ItemProbe* probe = a->GetComponent<ItemProbe>();
  pool->BackToPool(a);
  // The pool holds only this copy, so the take reuses it and the same probe goes on counting.
  pool->Get(&cocoa, 1);
  pool->BackToPool(a);
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->enables, 3) << "made active, then handed out twice";
  EXPECT_EQ(probe->disables, 3) << "parked at creation, then returned twice";
}

TEST_F(Pools, ADelayedReturnWaitsOnGameTime) {
  GameObject* a = pool->Get(&cocoa, 1);
  pool->BackToPool(a, 0.5f);
  game.Seconds(0.4f);
  EXPECT_TRUE(a->activeSelf());
  Time::SetTimeScale(0.0f);
  // Had real time counted, 0.4 + 1.0 seconds would have passed the 0.5 second delay during the
  // pause.
  game.Seconds(1.0f);
  EXPECT_TRUE(a->activeSelf()) << "paused game time holds the return";
  Time::SetTimeScale(1.0f);
  // Game time now stands at 0.4 + 0.2 = 0.6 seconds, past the delay.
  game.Seconds(0.2f);
  EXPECT_TRUE(IsIdleUnderPool(a, "Cocoa"));
}

TEST_F(Pools, ADelayedReturnOfAnObjectDestroyedMeanwhileDoesNothing) {
  GameObject* a = pool->Get(&cocoa, 1);
  GameObject* b = pool->Get(&cocoa, 1);
  pool->BackToPool(a, 0.3f);
  game.world().Destroy(a);
  LogCapture log;
  game.Seconds(0.5f);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 0u);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Pools, CopiesDestroyedWhileIdleAreSkipped) {
  pool->Init(&cocoa, 2);
  std::vector<GameObject*> idle = Drain("Cocoa");
  // Drain keeps hand-out order, so the destroyed copy is the one the next Get would meet first.
  game.world().DestroyImmediate(idle[0]);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 1u);
  EXPECT_EQ(pool->Get(&cocoa, 5), idle[1]);
}

TEST_F(Pools, LookupsByNameAndPathFindOnlyWhatExists) {
  EXPECT_EQ(pool->Get("Cocoa"), nullptr);
  EXPECT_FALSE(pool->Contains("Cocoa")) << "asking does not make a pool";
  pool->Init(std::string_view("No/Such/Template"), 3);
  EXPECT_FALSE(pool->Contains("Template"));
  // The given name overrides the template's: two copies of cocoa go into "Beans", one is handed
  // out, and the "Cocoa" pool is not touched.
  GameObject* named = pool->Get("Beans", &cocoa, 2);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->name(), "Beans");
  EXPECT_EQ(pool->IdleCount("Beans"), 1u);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 0u);
  EXPECT_NE(pool->Get("Beans"), nullptr);
  // A lookup by name alone has no template to copy from, so an emptied pool gives null and makes
  // no new batch.
  EXPECT_EQ(pool->Get("Beans"), nullptr);
}

TEST_F(Pools, ClearDestroysIdleCopiesAndKeepsHandedOutOnes) {
  GameObject* out = pool->Get(&cocoa, 3);
  std::vector<GameObject*> idle = Drain("Cocoa");
  Ref<GameObject> outRef(out), idleRef(idle[0]);
  pool->Clear();
  game.Frames(1);
  EXPECT_FALSE(idleRef);
  EXPECT_TRUE(outRef);
  EXPECT_EQ(pool->IdleCount("Cocoa"), 0u);
}

TEST_F(Pools, OnlyTheFirstSingletonManagerRegisters) {
  auto makeManager = [this](bool singleton) {
    GameObject* go = game.world().Create("Pool");
    // On an active object the creation step would run inside AddComponent, before isSingleton
    // could be set.
    go->SetActive(false);
    auto* m = go->AddComponent<TarnPoolManager>();
    m->isSingleton = singleton;
    go->SetActive(true);  // the creation step runs here, with the field set
    return m;
  };
  LogCapture log;
  makeManager(false);
  EXPECT_FALSE(TarnPoolManager::Instance);
  TarnPoolManager* first = makeManager(true);
  EXPECT_EQ(TarnPoolManager::Instance.get(), first);
  TarnPoolManager* second = makeManager(true);
  EXPECT_EQ(TarnPoolManager::Instance.get(), first);
  EXPECT_TRUE(second->alive()) << "the second one stays, unregistered";
  EXPECT_EQ(log.Count("此场景已经有一个单例了"), 1);
}

TEST_F(Pools, TheFlagIsReadFromTheScene) {
  nlohmann::json manager = {{"name", "Pool"}, {"components", {{{"type", "TarnPoolManager"}, {"isSingleton", true}}}}};
  // The same description twice: the first manager registers and the second logs the message once.
  nlohmann::json scene = {{"objects", {manager, manager}}};
  LogCapture log;
  ASSERT_TRUE(SceneBuilder::BuildScene(game.world(), scene, "test"));
  ASSERT_TRUE(TarnPoolManager::Instance);
  // roots()[0] is the fixture's own unregistered manager.
  EXPECT_EQ(&TarnPoolManager::Instance->transform(), game.world().roots()[1]);
  EXPECT_EQ(log.Count("此场景已经有一个单例了"), 1);
}

TEST_F(Pools, ThePoolsOwnObjectOrOneAboveItIsRefused) {
  GameObject* scene = game.world().Create("Factory");
  pool->transform().SetParent(&scene->transform());
  LogCapture log;
  pool->BackToPool(&pool->gameObject());
  // Hanging the pool's own object or its parent under the pool would close a loop in the
  // hierarchy. Both are refused before anything is renamed, switched off or queued.
  pool->BackToPool("GameObject", scene);
  EXPECT_TRUE(pool->gameObject().activeInHierarchy());
  EXPECT_FALSE(pool->Contains("TarnPoolManager"));
  EXPECT_EQ(pool->IdleCount("GameObject"), 0u);
  EXPECT_EQ(log.Count("the pool hangs under it"), 2);
}

TEST_F(Pools, IdleCopiesGoWithTheManagersObject) {
  pool->Init(&cocoa, 2);
  std::vector<GameObject*> idle = Drain("Cocoa");
  Ref<GameObject> kept(idle[0]);
  // The idle copies are children of the manager's object, so destroying it takes them along
  // without a call to Clear.
  game.world().Destroy(&pool->gameObject());
  game.Frames(1);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace cacao
