/*
 * Checks how two kinds of scene singleton behave when their components are added twice, destroyed,
 * or carried through a scene load. With MonoSingleton a component registers itself in the static
 * Instance during its creation step, and a later copy loses its whole object. With MangeSingleton
 * a call to Instance() finds or makes the component on one shared root object. Each test has its
 * own TestGame and uses Ref or Find to ask after objects that may already be gone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "game/core/MangeSingleton.h"
#include "game/core/MonoSingleton.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class Factory : public MonoSingleton<Factory> {
  CACAO_COMPONENT(Factory)
};
CACAO_REGISTER_COMPONENT(Factory)

// A singleton with a creation step of its own, like the camera controller.
class Camera : public MonoSingleton<Camera> {
 public:
  int ownSteps = 0;
  // Shared by the copies, because a refused Camera is destroyed and its ownSteps can no longer be
  // read.
  static inline int stepsRun = 0;

 protected:
  void Awake() override {
    MonoSingleton::Awake();
    // The base step has to run first, as it decides which copy is registered. A refused copy must
    // stop here, or stepsRun would end at 2 in the test with two cameras.
    if (!IsInstance()) return;
    ++ownSteps;
    ++stepsRun;
  }
};

class Clock : public MangeSingleton<Clock> {};
class Loader : public MangeSingleton<Loader> {};

class SceneSingleton : public ::testing::Test {
 protected:
  test::TestGame game;
};

TEST_F(SceneSingleton, ASecondComponentTakesItsWholeObjectAwayAtOnce) {
  GameObject* first = game.world().Create("Factory");
  Factory* kept = first->AddComponent<Factory>();
  GameObject* second = game.world().Create("Factory copy");
  GameObject* child = game.world().Create("Plate", &second->transform());
  // The handles are taken before the component is added, since the raw pointers dangle once the
  // second object is destroyed.
  Ref<GameObject> secondRef(second), childRef(child);
  second->AddComponent<Factory>();
  EXPECT_FALSE(secondRef) << "gone before the end of the frame";
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Factory::Instance.get(), kept);
  game.Frames(1);
  EXPECT_EQ(Factory::Instance.get(), kept);
}

TEST_F(SceneSingleton, TwoCopiesInOneSceneKeepTheFirst) {
  // Objects are built in list order, so A registers and B is refused during the build, which still
  // reports success.
  nlohmann::json scene = {{"objects",
                           {{{"name", "A"}, {"components", {{{"type", "Factory"}}}}},
                            {{"name", "B"}, {"components", {{{"type", "Factory"}}}}}}}};
  ASSERT_TRUE(SceneBuilder::BuildScene(game.world(), scene, "test"));
  ASSERT_TRUE(Factory::Instance);
  EXPECT_EQ(Factory::Instance->gameObject().name(), "A");
  EXPECT_EQ(game.world().Find("B"), nullptr);
}

TEST_F(SceneSingleton, AfterTheInstanceIsDestroyedTheNextOneTakesOver) {
  GameObject* old = game.world().Create("Factory");
  old->AddComponent<Factory>();
  game.world().Destroy(old);
  game.Frames(1);
  EXPECT_FALSE(Factory::Instance) << "a destroyed instance reads as absent";
  Factory* next = game.world().Create("Factory")->AddComponent<Factory>();
  EXPECT_EQ(Factory::Instance.get(), next);
}

TEST_F(SceneSingleton, AReloadedSceneRegistersItsNewComponent) {
  game.world().Create("Factory")->AddComponent<Factory>();
  ASSERT_TRUE(game.LoadScene(1));
  EXPECT_FALSE(Factory::Instance);
  Factory* fresh = game.world().Create("Factory")->AddComponent<Factory>();
  EXPECT_EQ(Factory::Instance.get(), fresh);
}

TEST_F(SceneSingleton, ADerivedCreationStepRunsOnlyForTheRegisteredOne) {
  Camera::stepsRun = 0;
  Camera* main = game.world().Create("Main Camera")->AddComponent<Camera>();
  game.world().Create("Second Camera")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Instance.get(), main);
  EXPECT_EQ(main->ownSteps, 1);
  EXPECT_EQ(Camera::stepsRun, 1) << "the loser stops after the base step";
}

TEST_F(SceneSingleton, ManagedSingletonsShareOnePersistentRoot) {
  EXPECT_EQ(game.world().Find("MonoSingletionRoot"), nullptr) << "nothing before the first read";
  Clock& clock = Clock::Instance();
  Loader& loader = Loader::Instance();
  EXPECT_EQ(&clock, &Clock::Instance());
  EXPECT_EQ(&clock.gameObject(), &loader.gameObject());
  EXPECT_EQ(clock.gameObject().name(), "MonoSingletionRoot");
  // One Clock and one Loader: the repeated Clock::Instance() above added no component.
  EXPECT_EQ(clock.gameObject().components().size(), 2u);

  ASSERT_TRUE(game.LoadScene(1));
  ASSERT_TRUE(game.LoadScene(0));
  EXPECT_EQ(&Clock::Instance(), &clock) << "survives scene loads";
  EXPECT_EQ(game.world().Find("MonoSingletionRoot"), &clock.gameObject());
}

TEST_F(SceneSingleton, AnAuthoredRootIsAdoptedAndALostOneIsRemade) {
  GameObject* authored = game.world().Create("MonoSingletionRoot");
  Clock* placed = authored->AddComponent<Clock>();
  EXPECT_EQ(&Clock::Instance(), placed);
  // No frame runs between the loss and the next read, so Instance() has to notice the dead
  // component by itself.
  game.world().DestroyImmediate(authored);
  Clock& remade = Clock::Instance();
  EXPECT_NE(&remade.gameObject(), authored);
  EXPECT_EQ(remade.gameObject().name(), "MonoSingletionRoot");
  ASSERT_TRUE(game.LoadScene(1));
  EXPECT_EQ(&Clock::Instance(), &remade) << "the remade root is kept across loads too";
}

}  // namespace
}  // namespace cacao
