// The office in the real game scene: a tap on the building through the camera opens the
// office's page with the camera on the office; its three workers stand about and walk on time.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/core/UIManager.h"
#include "game/plantation/NpcParents.h"
#include "game/plantation/NpcScript.h"
#include "game/plantation/OfficeScript.h"
#include "game/production/FactoryScript.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/upgrades/UpgradePage.h"
#include "support/TestGame.h"
#include "support/WorldTap.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;
const char* const kIdles[] = {"idle_1", "idle_2", "idle_3"};

class OfficeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(Resources::DefaultRoot());
    Screen::SetSize(540, 960);
    GameValue::LoadValue();
    game.SkipTutorial();  // taps on buildings, past the tutorial
    ASSERT_TRUE(game.LoadScene(kGameScene));
    game.Frames(1);  // the world sets itself up on its first frame
    camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(OfficeScript::Instance.get(), nullptr);
  }
  void TapOn(glm::vec3 world) { test::TapWorldPoint(game, *camera, world, 18.0f); }
  // The areas of the upgrade pages open now.
  static std::vector<std::string> OpenPages() {
    std::vector<std::string> pages;
    for (UIBase* panel : UIManager::Instance().OpenPanels()) {
      if (auto* page = dynamic_cast<UpgradePage*>(panel)) pages.push_back(page->type);
    }
    return pages;
  }
  void ClosePage() {
    UIManager::Instance().PopPanel();
    game.Frames(1);
  }
  std::vector<NpcScript*> Staff() {
    std::vector<NpcScript*> found;
    game.world().FindObjectsOfType<NpcScript>(found, true);
    return found;
  }
  static int Idles(NpcScript& worker) {
    int n = 0;
    for (const char* idle : kIdles) n += worker.anim->TimesSet(idle);
    return n;
  }

  test::TestGame game;
  CameraController* camera = nullptr;
};

TEST_F(OfficeTest, ATapOnTheOfficeOpensItsPageWithTheCameraOnTheOffice) {
  OfficeScript& office = *OfficeScript::Instance;
  // The front wall beside the door, as a player taps it.
  TapOn(office.transform().position() + glm::vec3(3.0f, 2.0f, -4.5f));
  ASSERT_EQ(OpenPages(), std::vector<std::string>{"Office"});
  game.Seconds(0.5f);
  EXPECT_FLOAT_EQ(camera->cam->orthographicSize, 25.0f);
  const glm::vec3 onScreen = camera->cam->WorldToScreenPoint(office.target->transform().position());
  EXPECT_NEAR(onScreen.x, Screen::width() / 2.0f, 2.0f);
  EXPECT_NEAR(onScreen.y, Screen::height() / 2.0f, 2.0f);
  ClosePage();
  // The factory is another area, and the ground beside the office is no building.
  TapOn(FactoryScript::Instance->target->transform().position());
  EXPECT_EQ(OpenPages(), std::vector<std::string>{"Production"});
  ClosePage();
  TapOn(office.transform().position() + glm::vec3(-14.0f, 0.0f, 8.0f));
  EXPECT_TRUE(OpenPages().empty());
}

TEST_F(OfficeTest, ThreeWorkersStandAboutEveryFiveSecondsAndWalkEveryThirtyFromTen) {
  const std::vector<NpcScript*> staff = Staff();
  ASSERT_EQ(staff.size(), 3u);
  NpcParents& parents = *NpcParents::Instance;
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(staff[i]->anim.get(), nullptr);
    EXPECT_LT(glm::distance(staff[i]->transform().position(), parents.NpcPath(i + 1).front()), 1e-3f) << i;
  }
  game.Seconds(9.8f);  // idle moves at 3 s and 8 s, no walk yet
  for (NpcScript* worker : staff) {
    EXPECT_FALSE(worker->isMove);
    EXPECT_EQ(Idles(*worker), 2);
  }
  game.Seconds(0.4f);
  for (NpcScript* worker : staff) {
    EXPECT_TRUE(worker->isMove);
    EXPECT_TRUE(worker->anim->GetBool("isMove"));
    EXPECT_EQ(worker->anim->currentState(), "Walk");
  }
  // Idle moves at 13 … 38 s; the second walk starts at 40 s from the last waypoint back to
  // the first and is still under way at 43 s, so that idle move is skipped.
  game.Seconds(34.8f);
  for (int i = 0; i < 3; ++i) {
    NpcScript& worker = *staff[i];
    EXPECT_FALSE(worker.isMove) << i;
    EXPECT_FALSE(worker.anim->GetBool("isMove")) << i;
    EXPECT_EQ(Idles(worker), 8) << i;
    EXPECT_LT(glm::distance(worker.transform().position(), parents.NpcPath(i + 1).back()), 0.05f) << i;
  }
}

TEST(OfficeWorker, TheThreeIdleMovesAreThreeDifferentPosesAndEachEndsStanding) {
  Resources::SetRoot(Resources::DefaultRoot());
  test::TestGame game;
  const Template* source = TemplateRef{"FBX/People/npc"}.get();
  ASSERT_NE(source, nullptr);
  GameObject* made = game.world().Instantiate(*source, nullptr);
  game.Frames(1);
  NpcScript& worker = *made->GetComponent<NpcScript>();
  ASSERT_NE(worker.anim.get(), nullptr);
  Transform* body = worker.transform().Find("Body");
  ASSERT_NE(body, nullptr);
  std::vector<glm::mat4> poses{body->localToWorldMatrix()};
  for (const char* idle : kIdles) {
    worker.anim->SetTrigger(idle);
    poses.push_back(body->localToWorldMatrix());
    game.Seconds(2.0f);
    EXPECT_EQ(worker.anim->currentState(), "Stand") << idle;
    EXPECT_EQ(body->localToWorldMatrix(), poses.front()) << idle;
  }
  for (std::size_t a = 0; a < poses.size(); ++a) {
    for (std::size_t b = a + 1; b < poses.size(); ++b) EXPECT_NE(poses[a], poses[b]) << a << " " << b;
  }
}

}  // namespace
}  // namespace cacao
