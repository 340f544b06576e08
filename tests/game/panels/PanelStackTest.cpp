/*
 * Checks the panel stack of UIManager by the calls it makes on its panels. RecordingPanel is
 * registered as a component so that the fixture's templates can carry it, and its instances write
 * to one static list. The fixture points Resources at its own panel table, makes a Canvas and
 * empties the list before each test; the tests then push and pop and compare the list as a whole.
 * The notch test at the end stands apart and needs only a screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serialize/JsonFields.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "support/TestGame.h"

namespace cacao {

// A panel that writes every call the stack makes on it; pop-ups destroy themselves on exit
// like the game's pages.
class RecordingPanel : public UIBase {
  CACAO_COMPONENT(RecordingPanel)

 public:
  // Shared by all panels, so the order of calls between different panels is kept too. It outlives
  // a test, which is why SetUp clears it.
  static inline std::vector<std::string> calls;
  std::string label;
  bool popUp = true;

  // The label comes from the template and need not match the pushed type: "MainPage" is recorded
  // as "Bottom".
  void Fields(JsonFields& f) override { f("label", label)("popUp", popUp); }
  void OnEnter() override { Note("OnEnter"); }
  void OnPause() override { Note("OnPause"); }
  void OnResume() override { Note("OnResume"); }
  void OnExit() override {
    Note("OnExit");
    // The object lives on until the frame's end, so the stack may still reach this panel after
    // OnExit returns.
    if (popUp) gameObject().world().Destroy(&gameObject());
  }
  // Leaves no entry, so the expected lists say nothing about when the stack calls it.
  void AddEvent() override {}
  void RemoveEvent() override { Note("RemoveEvent"); }

 private:
  void Note(const char* call) { calls.push_back(label + "." + call); }
};
CACAO_REGISTER_COMPONENT(RecordingPanel)

namespace test {
namespace {

using Calls = std::vector<std::string>;

// The stack on a scene with a "Canvas", reading the panel table of tests/fixtures/panels.
class PanelStack : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(std::filesystem::path(CACAO_TEST_FIXTURES) / "panels");
    // Templates cached from another root would otherwise be used in place of the fixture's.
    Resources::ClearCache();
    game.world().Create("Canvas", nullptr, true);
    RecordingPanel::calls.clear();
  }
  void TearDown() override { Resources::ClearCache(); }
  UIManager& stack() { return UIManager::Instance(); }
  std::vector<std::string> Open() {
    std::vector<std::string> labels;
    // The cast holds only while each panel the fixture's table can open is a RecordingPanel.
    for (UIBase* p : stack().OpenPanels()) labels.push_back(static_cast<RecordingPanel*>(p)->label);
    return labels;
  }

  TestGame game;
};

TEST_F(PanelStack, PushPauseResumeAndPopInOrder) {
  stack().PushPanel("MainPage");
  stack().PushPanel("A");
  stack().PushPanel("B");
  EXPECT_EQ(Open(), (std::vector<std::string>{"Bottom", "A", "B"}));
  stack().PopPanel();
  stack().PopPanel();
  // A push pauses the old top before the new panel enters; a pop lets the top exit before the one
  // below resumes.
  EXPECT_EQ(RecordingPanel::calls,
            (Calls{"Bottom.RemoveEvent", "Bottom.OnEnter", "Bottom.OnPause", "A.RemoveEvent", "A.OnEnter", "A.OnPause",
                   "B.RemoveEvent", "B.OnEnter", "B.OnExit", "A.OnResume", "A.OnExit", "Bottom.OnResume"}));
  EXPECT_EQ(Open(), (std::vector<std::string>{"Bottom"}));
}

TEST_F(PanelStack, PoppingTheLastPanelExitsItWithoutResumingAnything) {
  stack().PushPanel("MainPage");
  stack().PopPanel();
  stack().PopPanel();  // empty: nothing happens
  EXPECT_EQ(RecordingPanel::calls, (Calls{"Bottom.RemoveEvent", "Bottom.OnEnter", "Bottom.OnExit"}));
}

TEST_F(PanelStack, PushingTheOpenTopPanelAgainPausesAndReentersTheSamePanel) {
  GameObject* first = stack().PushPanel("A");
  GameObject* second = stack().PushPanel("A");
  EXPECT_EQ(first, second);
  EXPECT_EQ(RecordingPanel::calls, (Calls{"A.RemoveEvent", "A.OnEnter", "A.OnPause", "A.RemoveEvent", "A.OnEnter"}));
  // One object now holds two places on the stack.
  EXPECT_EQ(Open().size(), 2u);
  // The pop-up closes, and the same panel below it is resumed until it is gone at the
  // frame's end; then its second place on the stack goes too.
  stack().PopPanel();
  EXPECT_EQ(RecordingPanel::calls.back(), "A.OnResume");
  game.Frames(1);
  EXPECT_TRUE(Open().empty());
}

TEST_F(PanelStack, APopUpThatDestroyedItselfIsMadeAfreshOnTheNextPush) {
  // Ids are compared and not pointers, as a new object could get the address of the destroyed one.
  const std::uint64_t first = stack().PushPanel("A")->id();
  stack().PopPanel();
  game.Frames(1);
  GameObject* again = stack().PushPanel("A");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->id(), first);
  EXPECT_EQ(again->transform().parent(), &game.world().Find("Canvas")->transform());
}

TEST_F(PanelStack, UnknownTypesAndTemplatesWithoutAPanelOpenNothing) {
  stack().PushPanel("MainPage");
  RecordingPanel::calls.clear();
  LogCapture log;
  EXPECT_EQ(stack().PushPanel("NoSuchPanel"), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchPanel"));
  EXPECT_TRUE(RecordingPanel::calls.empty());  // the main page was not even paused
  EXPECT_EQ(stack().PushPanel("Broken"), nullptr);
  EXPECT_TRUE(log.Contains("no panel component"));
  // An unknown type is refused before the stack is touched. A template without a panel is noticed
  // only after the top was paused, so the top has to be resumed and the object made from the
  // template removed.
  EXPECT_EQ(RecordingPanel::calls, (Calls{"Bottom.OnPause", "Bottom.OnResume"}));
  EXPECT_EQ(Open(), (std::vector<std::string>{"Bottom"}));
  EXPECT_EQ(game.world().Find("NoPanel"), nullptr);
}

TEST_F(PanelStack, ANewSceneStartsOnAnEmptyStack) {
  stack().PushPanel("MainPage");
  stack().PushPanel("A");
  game.world().DestroySceneObjects();
  game.Frames(1);
  EXPECT_TRUE(Open().empty());
  // The old Canvas went with the scene's objects, and panels need one as their parent.
  game.world().Create("Canvas", nullptr, true);
  RecordingPanel::calls.clear();
  ASSERT_NE(stack().PushPanel("MainPage"), nullptr);
  // No OnPause comes first, so nothing of the old scene's stack is left to be paused.
  EXPECT_EQ(RecordingPanel::calls, (Calls{"Bottom.RemoveEvent", "Bottom.OnEnter"}));
}

TEST(Notch, TallScreensHaveANotch) {
  struct Case {
    glm::vec2 screen;
    bool notch;
  };
  const glm::vec2 old = UISystem::Current().screenSize();
  // At a width of 1080 a height of 2280 has a notch and 2256 has none, so the limit lies between
  // the two.
  for (const Case& c : {Case{{1080, 2280}, true}, Case{{1080, 2256}, false}, Case{{1080, 1920}, false}}) {
    UISystem::Current().SetScreenSize(c.screen);
    EXPECT_EQ(UIManager::HaveNotch(), c.notch) << c.screen.y;
  }
  // The UI system is shared, so later tests would otherwise see the last case's size.
  UISystem::Current().SetScreenSize(old);
}

}  // namespace
}  // namespace test
}  // namespace cacao
