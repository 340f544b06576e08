/*
 * Stages the awkward things game code does inside lifecycle callbacks: destroying, moving,
 * switching or adding objects while the world is in the middle of waking, disabling or destroying
 * them. A Hook counts its calls and runs a function chosen by the test, and the checks then
 * compare counts, liveness and the hierarchy. DestroyImmediate ends an object's life at once, but
 * its memory stays until a later frame, so the tests read a dead hook's counters before they call
 * game.Frames. World::Batch holds back waking until the outermost batch closes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// A component whose every lifecycle call can be given something to do, so each test
// stages the one awkward thing game code does inside a callback.
class Hook : public Component {
 public:
  // An empty function means the call is only counted. On an active object AddComponent runs Awake
  // and OnEnable before it returns, so a test that needs onAwake or onEnable must set it while the
  // object is off or a batch is open.
  std::function<void(Hook&)> onAwake, onEnable, onDisable, onStart, onUpdate, onDestroy;
  // A balanced component has enables - disables equal to 1 while it is on and 0 while it is off,
  // however many nested switches happened on the way.
  int awakes = 0, enables = 0, disables = 0, starts = 0, updates = 0, destroys = 0;

 protected:
  void Awake() override { Run(++awakes, onAwake); }
  void OnEnable() override { Run(++enables, onEnable); }
  void OnDisable() override { Run(++disables, onDisable); }
  void Start() override { Run(++starts, onStart); }
  void Update() override { Run(++updates, onUpdate); }
  void OnDestroy() override { Run(++destroys, onDestroy); }

 private:
  // The int is not used in here; it is the place where the caller's ++counter happens. Arguments
  // are evaluated before the body, so a callback that re-enters the world already sees its own
  // call counted.
  void Run(int, std::function<void(Hook&)>& fn) {
    if (fn) fn(*this);
  }
};

// Every root and every child in the world is a live object.
void ExpectHierarchyLive(World& world) {
  // ASSERT_TRUE returns from this lambda only, so a dead object ends the walk of its own branch
  // while its siblings are still checked.
  std::function<void(Transform&)> walk = [&](Transform& t) {
    ASSERT_TRUE(t.gameObject().alive()) << t.gameObject().name() << " is dead but still in the hierarchy";
    for (Transform* child : t.children()) walk(*child);
  };
  for (Transform* root : world.roots()) walk(*root);
}

// Each test gets a new TestGame, so its world starts without objects and the exact object counts
// below hold.
class CallbackEdges : public ::testing::Test {
 protected:
  World& world() { return game.world(); }
  test::TestGame game;
};

TEST_F(CallbackEdges, DestroyingTheParentFromAChildsOnDestroyKeepsEveryoneElse) {
  GameObject* bystanderA = world().Create("BystanderA");
  GameObject* parent = world().Create("Parent");
  GameObject* child = world().Create("Child", &parent->transform());
  GameObject* bystanderB = world().Create("BystanderB");
  Hook* hook = child->AddComponent<Hook>();
  // Destroys upwards from inside a destruction: the child is half gone when its parent's tree,
  // which contains that same child, is taken down. The world must notice that the child is already
  // dying, or OnDestroy would run twice.
  hook->onDestroy = [parent](Hook& h) { h.gameObject().world().DestroyImmediate(parent); };
  Ref<GameObject> a(bystanderA), b(bystanderB), p(parent);

  world().DestroyImmediate(child);

  EXPECT_EQ(hook->destroys, 1) << "OnDestroy runs once however the destruction is reached";
  EXPECT_FALSE(p);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
  // Only the two bystanders remain; they were made before and after the doomed pair, so a wrong
  // removal on either side would show.
  EXPECT_EQ(world().objectCount(), 2u);
  // Dead objects are reclaimed in this frame, so the lookups after it catch a bystander swept away
  // with them.
  game.Frames(1);
  EXPECT_EQ(world().Find("BystanderA"), bystanderA) << "a live object was reclaimed with the dead";
  EXPECT_EQ(world().Find("BystanderB"), bystanderB);
}

TEST_F(CallbackEdges, ChildrenMovedOrMadeDuringDestructionDieWithTheTree) {
  struct Case {
    const char* what;
    std::function<void(Hook&, GameObject* child)> act;
    // Chooses the callback that performs the act: true for OnDestroy, false for OnDisable, which
    // comes earlier in the destruction.
    bool onDestroy;
  };
  const std::vector<Case> cases = {
      {"moved out to the roots in OnDisable", [](Hook&, GameObject* c) { c->transform().SetParent(nullptr); }, false},
      {"moved under a live object in OnDestroy",
       [](Hook& h, GameObject* c) { c->transform().SetParent(&h.gameObject().world().Find("Keeper")->transform()); },
       true},
      {"made under the dying object in OnDestroy",
       [](Hook& h, GameObject*) { h.gameObject().world().Create("Late", &h.transform()); }, true},
      {"made under a dying child in OnDisable",
       [](Hook& h, GameObject* c) { h.gameObject().world().Create("Late", &c->transform()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* keeper = world().Create("Keeper");
    GameObject* doomed = world().Create("Doomed");
    GameObject* child = world().Create("Child", &doomed->transform());
    Hook* hook = doomed->AddComponent<Hook>();
    // The case is held by reference and the child by value. That is enough because the hook dies
    // within this pass of the loop, while the case lives in the vector.
    auto act = [&c, child](Hook& h) { c.act(h, child); };
    if (c.onDestroy)
      hook->onDestroy = act;
    else
      hook->onDisable = act;
    Ref<GameObject> childRef(child);

    world().DestroyImmediate(doomed);

    EXPECT_FALSE(childRef);
    // Moving the child under the keeper does not save it, and the keeper must not be left with a
    // pointer to a dead child.
    EXPECT_EQ(keeper->transform().childCount(), 0);
    EXPECT_EQ(world().Find("Late"), nullptr);
    EXPECT_EQ(world().objectCount(), 1u) << "only the keeper is left";
    game.Frames(1);
    ExpectHierarchyLive(world());
    // Clears the world for the next case, which makes its own Keeper and looks it up by name.
    world().DestroyImmediate(keeper);
  }
}

TEST_F(CallbackEdges, SwitchingBackInsideOnEnableOrOnDisableLeavesAConsistentTree) {
  for (bool toggleOff : {true, false}) {
    SCOPED_TRACE(toggleOff ? "switched on again in OnDisable" : "switched off again in OnEnable");
    GameObject* go = world().Create("Item");
    GameObject* child = world().Create("Child", &go->transform());
    Hook* first = go->AddComponent<Hook>();
    Hook* second = go->AddComponent<Hook>();
    Hook* inChild = child->AddComponent<Hook>();
    if (toggleOff) {
      // The nested call arrives while the outer SetActive(false) is still telling components. The
      // outer one must not carry on as if the object were still off, or second and inChild would
      // end disabled on an active object.
      first->onDisable = [](Hook& h) { h.gameObject().SetActive(true); };
      go->SetActive(false);
    } else {
      // The object is off before onEnable is set, so the SetActive(true) below is what triggers
      // it.
      go->SetActive(false);
      bool once = false;
      first->onEnable = [&once](Hook& h) {
        // The switch-off happens on the first OnEnable only; the flag outlives the callback
        // because the object is next touched by its destruction, inside the same pass of the outer
        // loop.
        if (!std::exchange(once, true)) h.gameObject().SetActive(false);
      };
      go->SetActive(true);
    }
    const bool on = go->activeInHierarchy();
    EXPECT_EQ(go->activeSelf(), on);
    EXPECT_EQ(on, toggleOff) << "the switch made inside the callback wins";
    EXPECT_EQ(child->activeInHierarchy(), on) << "the child follows its parent's final state";
    for (Hook* h : {first, second, inChild}) {
      // Only the difference is checked: a component may or may not see an extra enable and disable
      // pair during the nested switch, and both are consistent.
      EXPECT_EQ(h->enables - h->disables, on ? 1 : 0) << "every component ends enabled exactly when its object is on";
    }
    world().DestroyImmediate(go);
  }
}

// A walk by plain index would fail here. If box 0 leaves the shelf during its OnDisable, box 1
// slides to index 0 and box 2 to index 1, so a loop moving on to index 1 would miss box 1.
TEST_F(CallbackEdges, ASwitchOffReachesEverySiblingWhenOneLeavesInItsOnDisable) {
  struct Case {
    const char* what;
    std::function<void(Hook&, World&)> leave;
  };
  const std::vector<Case> cases = {
      {"a child goes back to its pool's root",
       [](Hook& h, World& w) { h.transform().SetParent(&w.Find("Pool")->transform()); }},
      {"a child moves to the end of its siblings", [](Hook& h, World&) { h.transform().SetSiblingIndex(99); }},
      {"a component removes itself", [](Hook& h, World& w) { w.DestroyImmediate(&h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world().Create("Pool");
    GameObject* shelf = world().Create("Shelf");
    std::vector<Hook*> hooks;
    for (int i = 0; i < 3; ++i) hooks.push_back(world().Create("Box", &shelf->transform())->AddComponent<Hook>());
    Hook* own = shelf->AddComponent<Hook>();
    Hook* ownNext = shelf->AddComponent<Hook>();
    World& w = world();
    hooks[0]->onDisable = [&c, &w](Hook& h) { c.leave(h, w); };
    // The shelf's own first component does the same act, so the walk over components is disturbed
    // as well as the walk over children.
    own->onDisable = [&c, &w](Hook& h) { c.leave(h, w); };
    std::vector<Ref<Hook>> refs(hooks.begin(), hooks.end());
    shelf->SetActive(false);
    // Starts at 1 because box 0 is the one that leaves and may be on again elsewhere; the boxes
    // that stayed must each be disabled exactly once.
    for (std::size_t i = 1; i < hooks.size(); ++i) {
      EXPECT_FALSE(hooks[i]->gameObject().activeInHierarchy()) << "box " << i;
      EXPECT_EQ(hooks[i]->disables, 1) << "box " << i;
    }
    EXPECT_EQ(ownNext->disables, 1) << "the shelf's next component";
    world().DestroyImmediate(shelf);
    world().DestroyImmediate(world().Find("Pool"));
    game.Frames(1);
  }
}

TEST_F(CallbackEdges, MovingUnderASwitchedOffParentInsideOnEnableSwitchesTheObjectOff) {
  GameObject* shown = world().Create("Shown");
  GameObject* hidden = world().Create("Hidden");
  hidden->SetActive(false);
  GameObject* item = world().Create("Item", &shown->transform());
  item->SetActive(false);
  GameObject* child = world().Create("Child", &item->transform());
  Hook* mover = item->AddComponent<Hook>();
  Hook* other = item->AddComponent<Hook>();
  Hook* inChild = child->AddComponent<Hook>();
  // The object is switched on under a visible parent and moves under a hidden one before other and
  // inChild have had their turn, so the switch-on must stop midway and be undone for mover.
  mover->onEnable = [hidden](Hook& h) { h.transform().SetParent(&hidden->transform()); };
  item->SetActive(true);
  EXPECT_EQ(item->transform().parent(), &hidden->transform());
  EXPECT_FALSE(item->activeInHierarchy());
  EXPECT_FALSE(child->activeInHierarchy());
  for (Hook* h : {mover, other, inChild}) EXPECT_EQ(h->enables - h->disables, 0);
  EXPECT_EQ(other->awakes, 0) << "Awake waits until its object is really on";
  game.Frames(1);
  for (Hook* h : {mover, other, inChild}) EXPECT_EQ(h->updates, 0) << "nothing under a switched-off parent updates";
  // This switch-on reaches all three. The mover's callback runs again and asks for the parent it
  // already has, which must not upset the balance.
  hidden->SetActive(true);
  for (Hook* h : {mover, other, inChild}) EXPECT_EQ(h->enables - h->disables, 1);
  EXPECT_EQ(other->awakes, 1);
}

TEST_F(CallbackEdges, ComponentsAddedToADeadObjectNeverRun) {
  // A newcomer singleton takes its own object out in Awake; the caller that made it still
  // holds the pointer it was given.
  GameObject* go = world().Create("Newcomer");
  // Switched off first so that Awake waits until onAwake is set; on an active object it would
  // already have run inside AddComponent.
  go->SetActive(false);
  Hook* self = go->AddComponent<Hook>();
  self->onAwake = [](Hook& h) { h.gameObject().world().DestroyImmediate(&h.gameObject()); };
  go->SetActive(true);
  ASSERT_FALSE(go->alive());
  // Adding to a dead object still returns a pointer that can be read, but the component is dead
  // from the start and GetComponent does not find it.
  Hook* late = go->AddComponent<Hook>();
  EXPECT_EQ(late->awakes, 0);
  EXPECT_FALSE(late->alive());
  EXPECT_EQ(go->GetComponent<Hook>(), nullptr);
  game.Frames(3);  // the dead object's memory is reclaimed here; nothing may still call into it
  EXPECT_EQ(world().componentCount(), 0u);
}

TEST_F(CallbackEdges, ComponentDestroyedFromItsOwnOnDisableIsDestroyedOnce) {
  struct Case {
    const char* what;
    std::function<void(Hook&)> inOnDisable;
  };
  const std::vector<Case> cases = {
      {"the component again", [](Hook& h) { h.gameObject().world().DestroyImmediate(&h); }},
      {"its whole object", [](Hook& h) { h.gameObject().world().DestroyImmediate(&h.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<GameObject> go(world().Create("Item"));
    Hook* hook = go->AddComponent<Hook>();
    hook->onDisable = c.inOnDisable;
    // The hook's OnDisable asks for a destruction that is already under way, directly or through
    // its object. The counters are read before the next frame, while the hook's memory still
    // exists.
    world().DestroyImmediate(hook);
    EXPECT_EQ(hook->disables, 1);
    EXPECT_EQ(hook->destroys, 1);
    EXPECT_FALSE(hook->alive());
    world().DestroyImmediate(go.get());
    game.Frames(1);
  }
}

TEST_F(CallbackEdges, ComponentsAddedDuringUpdateStartNextFrameOnce) {
  GameObject* spawner = world().Create("Spawner");
  Hook* s = spawner->AddComponent<Hook>();
  Hook* added = nullptr;
  s->onUpdate = [&added](Hook& h) {
    // Adds one component only; without the check every later update would add another.
    if (!added) added = h.gameObject().AddComponent<Hook>();
  };
  game.Frames(1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->awakes, 1);
  EXPECT_EQ(added->starts, 0);
  EXPECT_EQ(added->updates, 0) << "a component made in Update does not update in that frame";
  // Switched off and on before its first Start, the component must not be queued twice. The two
  // frames that follow then give one Start and two Updates.
  added->SetEnabled(false);
  added->SetEnabled(true);
  game.Frames(2);
  EXPECT_EQ(added->starts, 1);
  EXPECT_EQ(added->updates, 2);
}

TEST_F(CallbackEdges, AnInactiveObjectSwitchedOnInsideABatchWakesWhenTheBatchCloses) {
  GameObject* go = world().Create("Hidden");
  go->SetActive(false);
  Hook* hook = go->AddComponent<Hook>();
  {
    // The batch closes when this scope ends, and that is where the held-back Awake and OnEnable
    // run.
    World::Batch batch(world());
    go->SetActive(true);
    EXPECT_EQ(hook->awakes, 0) << "nothing wakes while the batch is open";
  }
  EXPECT_EQ(hook->awakes, 1);
  EXPECT_EQ(hook->enables, 1);
  game.Frames(1);
  EXPECT_EQ(hook->starts, 1);
  EXPECT_EQ(hook->updates, 1);
}

TEST_F(CallbackEdges, ANewcomerThatTakesItsCopyOutInAwakeStopsTheRestWaking) {
  GameObject* copy = nullptr;
  Hook* newcomer = nullptr;
  Hook* sibling = nullptr;
  Hook* inChild = nullptr;
  {
    World::Batch batch(world());  // as a template copy is built
    copy = world().Create("Factory");
    newcomer = copy->AddComponent<Hook>();
    newcomer->onAwake = [](Hook& h) { h.gameObject().world().DestroyImmediate(&h.gameObject()); };
    sibling = copy->AddComponent<Hook>();
    inChild = world().Create("Heap", &copy->transform())->AddComponent<Hook>();
  }
  // Closing the batch woke the newcomer first, and its Awake destroyed the whole copy. The sibling
  // and the child were waiting behind it and must be checked for life before they are woken.
  EXPECT_FALSE(copy->alive());
  EXPECT_EQ(newcomer->destroys, 1);
  for (Hook* h : {sibling, inChild}) {
    EXPECT_EQ(h->awakes, 0) << "the rest of a copy that is already gone never wakes";
    EXPECT_EQ(h->destroys, 0) << "and what never woke gets no OnDestroy";
  }
  EXPECT_EQ(world().objectCount(), 0u);
  game.Frames(2);
  EXPECT_EQ(world().componentCount(), 0u);
}

// Closing the inner batch wakes nothing while the outer one is open, so a tree built inside
// another is not woken before the outer one is complete.
TEST_F(CallbackEdges, AnInnerBatchWaitsForTheOuterOne) {
  Hook* inner = nullptr;
  {
    World::Batch outer(world());
    {
      World::Batch innerBatch(world());
      inner = world().Create("Inner")->AddComponent<Hook>();
    }
    EXPECT_EQ(inner->awakes, 0) << "the outer tree is not wired yet";
  }
  EXPECT_EQ(inner->awakes, 1);
}

}  // namespace
}  // namespace cacao
