/*
 * Pins down the order in which the world calls components, and how lookup and placement work in
 * the hierarchy. Recorders append "label.Phase" to the shared g_events, and a test clears that
 * list, causes something and compares the whole list with what it expects. Frames advances the
 * game through complete frames, while calling the Run methods directly gives one pass of a single
 * phase. The last tests leave the log alone and check names, sibling order and rotations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Shared by every test here, so the fixture clears it in SetUp; otherwise events from an earlier
// test would appear in the next one.
std::vector<std::string> g_events;

class Recorder : public Component {
 public:
  // Read at the moment of each call, so a label given after AddComponent shows only in later
  // events.
  std::string label = "r";
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Awake() override { g_events.push_back(label + ".Awake"); }
  void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
  void Start() override { g_events.push_back(label + ".Start"); }
  void FixedUpdate() override { g_events.push_back(label + ".FixedUpdate"); }
  void Update() override {
    g_events.push_back(label + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

// Clears the log before adding, so whatever was recorded earlier is lost. On an active object
// Awake and OnEnable run before the label is set and are logged as "r."; on an inactive one they
// come later and carry the label.
Recorder* AddRecorder(GameObject* go, const std::string& label) {
  g_events.clear();
  auto* r = go->AddComponent<Recorder>();
  r->label = label;
  return r;
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  test::TestGame game;
};

TEST_F(Lifecycle, FirstFrameRunsStartBeforeFixedStepAndUpdateInOrder) {
  GameObject* go = game.world().Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  g_events.clear();
  // The first frame reaches 1/60 = 0.0167 s, short of a step; the second reaches 0.0333 s, which
  // holds one step and leaves 0.0133 s. That step runs before the second frame's Update.
  game.Frames(2);  // 2/60 s: exactly one fixed step of 0.02 s in the second frame
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update",
                                                "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeOnlyWhenActivatedAndDisableOnDeactivation) {
  GameObject* parent = game.world().Create("Parent");
  GameObject* child = game.world().Create("Child", &parent->transform());
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the object's own switch and stays on; activeInHierarchy also needs every parent
  // to be on.
  EXPECT_TRUE(child->activeSelf());
  AddRecorder(child, "c");
  EXPECT_TRUE(g_events.empty());
  game.Frames(3);
  EXPECT_TRUE(g_events.empty()) << "inactive components are never called";
  parent->SetActive(true);
  // Here the label "c" does appear in Awake, because the object was off when the recorder was
  // added.
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_events.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndImmediateDoesNot) {
  GameObject* a = game.world().Create("A");
  GameObject* child = game.world().Create("Child", &a->transform());
  Ref<GameObject> childRef(child);
  auto* r = AddRecorder(a, "a");
  // Gets Start out of the way, so the log of the next frame holds only the recurring phases and
  // the destruction.
  game.Frames(1);
  r->onUpdate = [&](Recorder& self) { self.gameObject().world().Destroy(&self.gameObject()); };
  g_events.clear();
  game.Frames(1);
  // Whether a fixed step falls into this frame depends on the time left over from the earlier one
  // and does not matter here, so it is taken out before comparing.
  std::erase(g_events, "a.FixedUpdate");
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}))
      << "destroyed in its own Update, it still gets LateUpdate of that frame";
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(game.world().Find("A"), nullptr);

  GameObject* b = game.world().Create("B");
  Ref<GameObject> bRef(b);
  game.world().DestroyImmediate(b);
  // Checked before any frame has run: DestroyImmediate takes effect within the call, unlike
  // Destroy above.
  EXPECT_FALSE(bRef);
  game.Frames(1);
}

TEST_F(Lifecycle, DestroyingAnotherObjectDuringUpdateSkipsItsUpdate) {
  GameObject* killer = game.world().Create("Killer");
  GameObject* victim = game.world().Create("Victim");
  auto* k = AddRecorder(killer, "k");
  auto* v = victim->AddComponent<Recorder>();
  v->label = "v";
  game.Frames(1);
  // The killer was created first and so updates first. The victim is still ahead in the same pass
  // when it dies, and the pass must skip it.
  k->onUpdate = [victim](Recorder& self) { self.gameObject().world().DestroyImmediate(victim); };
  g_events.clear();
  game.Frames(1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "v.Update"), 0);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "v.OnDestroy"), 1);
}

// Only what has a body for a phase is called in it, and a part switched off and on again
// keeps its place in creation order.
class FixedOnly : public Component {
 protected:
  // The one phase this class overrides, so an "f." entry anywhere else in the log would mean that
  // an empty phase was called.
  void FixedUpdate() override { g_events.push_back("f.FixedUpdate"); }
};

TEST_F(Lifecycle, PhasesCallTheirBodiesInCreationOrderAcrossSwitches) {
  GameObject* a = game.world().Create("A");
  GameObject* b = game.world().Create("B");
  GameObject* c = game.world().Create("C");
  AddRecorder(a, "a");
  b->AddComponent<FixedOnly>();
  AddRecorder(b, "b");
  AddRecorder(c, "c");
  // Lets every component start, so no Start entries mix with the phases run by hand below.
  game.Frames(3);
  b->SetActive(false);
  game.Frames(1);
  // Coming back on must put b's parts between a and c again; simply adding them at the end would
  // give a, c, f, b.
  b->SetActive(true);
  g_events.clear();
  // Calls each phase once by hand, so the expected list does not depend on how many fixed steps
  // the clock would give.
  game.world().RunFixedUpdate();
  game.world().RunUpdate();
  game.world().RunLateUpdate();
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"a.FixedUpdate", "f.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                      "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(Lifecycle, LookupByNameAndPathSeesActiveObjectsOnly) {
  GameObject* canvas = game.world().Create("Canvas");
  GameObject* page = game.world().Create("MainPage", &canvas->transform());
  GameObject* hidden = game.world().Create("Hidden", &canvas->transform());
  hidden->SetActive(false);
  EXPECT_EQ(game.world().Find("/Canvas"), canvas);
  EXPECT_EQ(game.world().Find("/Canvas/MainPage"), page);
  // A path without a leading slash, or a bare name, may match below the roots as well; compare
  // MainPage here with /MainPage at the end.
  EXPECT_EQ(game.world().Find("Canvas/MainPage"), page);
  EXPECT_EQ(game.world().Find("MainPage"), page);
  EXPECT_EQ(game.world().Find("Hidden"), nullptr);
  EXPECT_EQ(canvas->transform().Find("Hidden"), &hidden->transform()) << "a transform finds inactive children";
  EXPECT_EQ(game.world().Find("/MainPage"), nullptr) << "a leading slash starts at the roots";
}

TEST_F(Lifecycle, ChildrenKeepSiblingOrderAndWorldPlacementWhenReparented) {
  GameObject* a = game.world().Create("A");
  a->transform().SetPosition({10, 0, 0});
  a->transform().SetLocalEulerAngles({0, 90, 0});
  GameObject* b = game.world().Create("B");
  b->transform().SetPosition({10, 0, 5});
  b->transform().SetParent(&a->transform());
  EXPECT_NEAR(glm::distance(b->transform().position(), glm::vec3(10, 0, 5)), 0.0f, 1e-4f);
  // Keeping its world position, b lies 5 along world z from a. Turning that offset back by 90
  // degrees about y gives (-5, 0, 0) in a's space.
  EXPECT_NEAR(b->transform().localPosition().x, -5.0f, 1e-4f) << "+90 degrees about y turns +z towards +x";
  GameObject* c = game.world().Create("C", &a->transform());
  // Last made is last in order, so c starts behind b; index 0 puts it in front and moves b to 1.
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(a->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().GetChild(1), &b->transform());
  a->transform().SetParent(&b->transform());  // a cycle is refused
  EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(Transform, EulerAnglesRoundTrip) {
  // Compares rotations and not angles, since different angle triples can describe the same
  // rotation.
  for (glm::vec3 e : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(90, 0, 0), glm::vec3(10, 200, 350)}) {
    const glm::quat q = Transform::QuatFromEuler(e);
    const glm::quat back = Transform::QuatFromEuler(Transform::EulerFromQuat(q));
    // q and -q are the same rotation, so the dot product may be 1 or -1; its absolute value
    // accepts both.
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  EXPECT_NEAR(Transform::EulerFromQuat(Transform::QuatFromEuler({0, 90, 0})).y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace cacao
