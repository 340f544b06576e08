// The scene check: the committed game scene keeps the relations the game relies on, and each
// kind of broken relation is caught and named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/scenes/SceneRelations.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// Loads the game scene, checks it as committed, then damages it one way at a time and expects the
// report to hold a phrase naming that damage. The table in Breaks() supplies the damage, and each
// parameterized run picks its row by index. Every run gets its own fixture and loads the scene
// anew before its break is applied.
constexpr int kGameScene = 1;

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

class SceneCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    // A fatal failure here makes gtest skip the test body, so no check runs on a scene that did
    // not load.
    ASSERT_TRUE(game.LoadScene(kGameScene));
    game.Frames(1);
  }

 public:
  // Public because the lambdas in Breaks() are not members and reach the scene through this and
  // Shift.
  Transform& At(const char* path) {
    GameObject* found = game.world().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->transform();
  }
  // Moves relative to the committed position, so the table states only offsets: {0, 0, 3} adds 3
  // to z and leaves x and y.
  void Shift(const char* path, glm::vec3 by) { At(path).SetPosition(At(path).position() + by); }

 protected:
  TestGame game;
};

TEST_F(SceneCheck, TheCommittedSceneHoldsTogether) {
  const std::vector<std::string> broken = SceneRelations::Broken(game.world());
  EXPECT_TRUE(broken.empty()) << Lines(broken);
}

struct Break {
  const char* what;
  // Takes the fixture as an argument because the table is static and outlives each test's fixture.
  std::function<void(SceneCheck&)> make;
  const char* reported;  // a phrase of the line that names it
};

class SceneCheckBreaks : public SceneCheck, public ::testing::WithParamInterface<int> {};

const std::vector<Break>& Breaks() {
  // Built on the first call, so the table is complete even when the suite's instantiation asks for
  // its size during static initialization.
  static const std::vector<Break> breaks = {
      {"toll point moved off the exit lane",
       [](SceneCheck& s) {
         s.Shift("/TruckWait/Toll/TollPoint", {0, 0, 3});
       },
       "toll point"},
      {"toll point gone", [](SceneCheck& s) { s.At("/TruckWait/Toll/TollPoint").gameObject().SetName("Marker"); },
       "no \"TollPoint\""},
      {"dock slot off the dock",
       [](SceneCheck& s) {
         s.Shift("/FactoryWait/Lane_2/Slot_3", {0, 0, -12});
       },
       "not at the dock"},
      {"boundary marker moved in over the trucks' ways",
       [](SceneCheck& s) {
         s.Shift("/Bounds/Down", {0, 0, 30});
       },
       "Bay_2 backPath leaves the boundary markers"},
      {"forklift way over the sand",
       [](SceneCheck& s) {
         s.Shift("/Forklifts/MovePoint/Lane_1/Point_1", {12, 0, 0});
       },
       "forklift Lane_1 way to the dock runs off the roads"},
      {"car way over the sand",
       [](SceneCheck& s) {
         s.Shift("/FreeCoinRoad/WayOut/Point_4", {0, 0, 15});
       },
       "free-coin car way out runs off the roads"},
      {"two trucks resting on each other",
       [](SceneCheck& s) {
         s.Shift("/TruckWait/Slots/Slot_1", {0, 0, 5});
       },
       "overlaps"},
      {"a bay's road group renamed",
       [](SceneCheck& s) { s.At("/TruckWait/PathPoint/Bay_3/enterPath").gameObject().SetName("in"); },
       "truck Bay_3 has no group \"enterPath\""},
  };
  return breaks;
}

TEST_P(SceneCheckBreaks, NamesTheBrokenRelation) {
  const Break& b = Breaks()[static_cast<std::size_t>(GetParam())];
  b.make(*this);
  const std::vector<std::string> broken = SceneRelations::Broken(game.world());
  ASSERT_FALSE(broken.empty()) << b.what;
  bool named = false;
  // One matching line is enough; a break may upset other relations too, and their lines do not
  // fail the test.
  for (const std::string& line : broken) named = named || line.find(b.reported) != std::string::npos;
  EXPECT_TRUE(named) << b.what << ": expected a line with \"" << b.reported << "\", got\n" << Lines(broken);
}

// Range leaves out its end, so the eight rows give indices 0 to 7, and a row added to the table
// gets its own case.
INSTANTIATE_TEST_SUITE_P(EachKind, SceneCheckBreaks, ::testing::Range(0, static_cast<int>(Breaks().size())));

}  // namespace
}  // namespace cacao::test
