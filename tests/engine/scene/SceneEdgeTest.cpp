/*
 * Tries the awkward cases of building, copying, loading and searching a scene, from nested
 * templates and malformed descriptions to errors on waking. The fixture writes small JSON
 * templates into a temporary asset folder and points Resources at it, so the tests read real files
 * and then inspect the World that results. Linker holds references and a flag set on waking, which
 * lets one component show both wiring and waking. Where an error is to be reported, a LogCapture
 * is opened before the call that causes it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {

// A component that points at other objects, singly and in a list.
class Linker : public Component {
  CACAO_COMPONENT(Linker)
 public:
  Ref<GameObject> target;
  std::vector<Ref<GameObject>> targets;
  // Refers to a component, not an object, so a path must lead to an object that also carries a
  // Linker; "/B" in the broken scene finds its object and still leaves this empty.
  Ref<Linker> peer;
  bool awoken = false;
  void Fields(JsonFields& f) override { f("target", target)("targets", targets)("peer", peer); }

 protected:
  void Awake() override { awoken = true; }
};
CACAO_REGISTER_COMPONENT(Linker)

namespace {

// Leaves something behind when it goes, as an exploding crate would.
class LeavesDebris : public Component {
 protected:
  void OnDestroy() override { gameObject().world().Create("Debris"); }
};

// Fails as it wakes, as a component whose resource turns out unreadable would.
class ThrowsOnWake : public Component {
  CACAO_COMPONENT(ThrowsOnWake)
 protected:
  void Awake() override { throw std::runtime_error("Audio/broken cannot be read"); }
};
CACAO_REGISTER_COMPONENT(ThrowsOnWake)

class SceneEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_ = std::make_unique<test::TempFolder>("cacao-assets");
    std::filesystem::create_directories(assets_->path() / "Parts");
    // A leading "/" in a reference starts at the root of the template that holds it, so "/Hub" is
    // this Wheel's own child wherever the template is used.
    Write("Parts/Wheel.json", R"({"name": "Wheel", "children": [{"name": "Hub"}],
      "components": [{"type": "Linker", "target": "/Hub"}]})");
    Write("Parts/Hubcap.json", R"({"children": [{"name": "Rim"}]})");
    // The second Wheel gives no name of its own and keeps "Wheel". "/@1/Hub" goes by child index
    // counted from 0: child 1 is that second Wheel, so the path ends at its Hub.
    Write("Parts/Cart.json", R"({"children": [
        {"template": "Parts/Wheel", "name": "Front"},
        {"template": "Parts/Wheel"},
        {"template": "Parts/Hubcap"}],
      "components": [{"type": "Linker", "target": "/Front/Hub", "targets": ["/Front", "/@1/Hub", "/Hubcap/Rim"]}]})");
    Resources::SetRoot(assets_->path());
  }
  // SetRoot is called on the class, not on an instance, so the temporary folder would stay the
  // root for later tests if it were not put back here.
  void TearDown() override { Resources::SetRoot(Resources::DefaultRoot()); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(assets_->path() / name) << text; }
  World& world() { return game.world(); }

  std::unique_ptr<test::TempFolder> assets_;
  test::TestGame game;
};

TEST_F(SceneEdges, NestedTemplatesWireReferencesAcrossThemAndCopiesKeepThemInside) {
  GameObject* cart = world().Instantiate(*Resources::LoadTemplate("Parts/Cart"));
  ASSERT_NE(cart, nullptr);
  EXPECT_EQ(cart->name(), "Cart");
  Transform& t = cart->transform();
  ASSERT_EQ(t.childCount(), 3);
  EXPECT_EQ(t.GetChild(0)->gameObject().name(), "Front");
  EXPECT_EQ(t.GetChild(1)->gameObject().name(), "Wheel");
  EXPECT_EQ(t.GetChild(2)->gameObject().name(), "Hubcap") << "a nested copy is named after its template too";

  auto* links = cart->GetComponent<Linker>();
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->target.get(), &t.Find("Front/Hub")->gameObject());
  ASSERT_EQ(links->targets.size(), 3u);
  EXPECT_EQ(links->targets[0].get(), &t.GetChild(0)->gameObject());
  EXPECT_EQ(links->targets[1].get(), &t.Find("Wheel/Hub")->gameObject());
  EXPECT_EQ(links->targets[2].get(), &t.Find("Hubcap/Rim")->gameObject());
  auto* front = t.GetChild(0)->gameObject().GetComponent<Linker>();
  EXPECT_EQ(front->target.get(), &t.Find("Front/Hub")->gameObject()) << "the inner template's root is its own \"/\"";

  // Copies the live object instead of the file. Original and copy share one world, so a reference
  // still aimed at the original would look valid; comparing addresses with the copy's own children
  // is what shows it was redirected.
  GameObject* copy = world().Instantiate(*cart);
  auto* copied = copy->GetComponent<Linker>();
  EXPECT_EQ(copied->target.get(), &copy->transform().Find("Front/Hub")->gameObject());
  EXPECT_EQ(copied->targets[2].get(), &copy->transform().Find("Hubcap/Rim")->gameObject());
}

TEST_F(SceneEdges, ClonesKeepInactiveChildrenRectanglesAndLayers) {
  const int namedLayer = Layers::NameToLayer("FreeCoin");
  GameObject* panel = world().Create("Panel", nullptr, true);
  panel->SetLayer(namedLayer);
  auto* rect = panel->rectTransform<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0.5f};
  rect->pivot = {0, 1};
  rect->anchoredPosition = {12, -7};
  rect->sizeDelta = {-20, 40};
  GameObject* hidden = world().Create("Hidden", &panel->transform(), true);
  hidden->SetActive(false);
  hidden->SetLayer(27);  // a layer known by number only
  hidden->AddComponent<Linker>()->target = Ref<GameObject>(panel);
  panel->AddComponent<Linker>()->SetEnabled(false);

  GameObject* copy = world().Instantiate(*panel);
  EXPECT_EQ(copy->layer(), namedLayer);
  auto* r = copy->rectTransform<RectTransform>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->anchorMax, glm::vec2(1, 0.5f));
  EXPECT_EQ(r->pivot, glm::vec2(0, 1));
  EXPECT_EQ(r->anchoredPosition, glm::vec2(12, -7));
  EXPECT_EQ(r->sizeDelta, glm::vec2(-20, 40));
  GameObject& copiedHidden = copy->transform().GetChild(0)->gameObject();
  EXPECT_FALSE(copiedHidden.activeSelf());
  EXPECT_EQ(copiedHidden.layer(), 27) << "a layer without a name survives the copy";
  ASSERT_NE(copiedHidden.rectTransform<RectTransform>(), nullptr);
  auto* link = copiedHidden.GetComponent<Linker>();
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(link->awoken) << "an inactive copy does not wake";
  EXPECT_EQ(link->target.get(), copy) << "a reference to the copied root points at the copy";
  copiedHidden.SetActive(true);
  EXPECT_TRUE(link->awoken);
  auto* switchedOff = copy->GetComponent<Linker>();
  ASSERT_NE(switchedOff, nullptr);
  EXPECT_FALSE(switchedOff->enabled()) << "a switched-off component is copied switched off";
  // Awake depends on the object being active, not on the component being enabled, so this one woke
  // although it is off.
  EXPECT_TRUE(switchedOff->awoken);
}

TEST_F(SceneEdges, BrokenDescriptionsAreReportedNotFatal) {
  LogCapture log;
  // A has text for a position, a component given as a bare string and two references that lead
  // nowhere. B has an object where the component list belongs, so it ends up without a Linker,
  // which is what makes D's "/B" fail. C's template is a number, and E adds a component to a
  // template it uses.
  const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "A", "position": "here", "components": ["Linker", {"type": "Linker", "target": "@x"},
                                                     {"type": "Linker", "target": "#many"}]},
    {"name": "B", "components": {"type": "Linker"}, "children": "none"},
    {"name": "C", "template": 7},
    {"name": "D", "components": [{"type": "Linker", "peer": "/B"}]},
    {"name": "E", "template": "Parts/Hubcap", "components": [{"type": "Linker"}]}
  ]})");
  bool built = false;
  EXPECT_NO_THROW(built = SceneBuilder::BuildScene(world(), scene, "Broken"));
  EXPECT_TRUE(built);
  EXPECT_NE(world().Find("A"), nullptr);
  EXPECT_NE(world().Find("B"), nullptr);
  EXPECT_TRUE(log.Contains("position")) << "a misplaced member is reported";
  EXPECT_TRUE(log.Contains("unresolved reference \"@x\""));
  EXPECT_TRUE(log.Contains("unresolved reference \"#many\""));
  EXPECT_TRUE(log.Contains("reference \"/B\": B has no Linker")) << "the right object without the component";
  EXPECT_FALSE(world().Find("D")->GetComponent<Linker>()->peer);
  EXPECT_TRUE(log.Contains("a use of template Parts/Hubcap cannot add components")) << "not dropped in silence";

  GameObject* a = world().Find("A");
  // The mask has bits 0 to 31, so 40 has no bit. The call is refused and the layer stays at the 0
  // it had before.
  a->SetLayer(40);
  EXPECT_EQ(a->layer(), 0) << "a layer is a bit of a 32-bit mask";
  EXPECT_TRUE(log.Contains("layer 40 of A is not 0 to 31"));
}

// A template nested absurdly deep (a damaged or hostile file) is refused by name, not read
// until the stack runs out; one nested 241 deep still reads.
TEST_F(SceneEdges, TemplatesNestedTooDeepAreRefusedByName) {
  // The brackets balance, so this is well-formed JSON and depth is the one reason to refuse it:
  // 100001 objects, each holding an array, make 200002 levels.
  std::string deep = "{\"children\": [";
  for (int i = 0; i < 100000; ++i) deep += "{\"children\": [";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  deep += "]}";
  Write("Parts/Deep.json", deep);
  // Objects and arrays both count as levels: 120 pairs give 240, and the innermost {} makes 241,
  // below the limit of 256.
  std::string fine;
  for (int i = 0; i < 120; ++i) fine += "{\"children\": [";
  fine += "{}";
  for (int i = 0; i < 120; ++i) fine += "]}";
  Write("Parts/Fine.json", fine);
  LogCapture log;
  EXPECT_EQ(Resources::LoadTemplate("Parts/Deep"), nullptr);
  EXPECT_TRUE(log.Contains("Parts/Deep")) << "the file is named";
  EXPECT_TRUE(log.Contains("nests deeper than 256 levels"));
  EXPECT_NE(Resources::LoadTemplate("Parts/Fine"), nullptr);
}

// An error while the scene wakes stops the load with a line naming the scene and the error,
// instead of ending the game from a destructor (std::terminate).
TEST_F(SceneEdges, AnErrorWhileTheSceneWakesNamesTheSceneAndFailsTheLoad) {
  std::filesystem::create_directories(assets_->path() / "Scenes");
  Write("Scenes/Build.json", R"({"scenes": ["Scenes/Waking"]})");
  Write("Scenes/Waking.json", R"({"objects": [{"name": "A", "components": [{"type": "ThrowsOnWake"}]}]})");
  SceneManager scenes(world());
  LogCapture log;
  // Starts as true so that the check below passes only if the call returned false; had it thrown,
  // loaded would still be true.
  bool loaded = true;
  EXPECT_NO_THROW(loaded = scenes.LoadSceneNow(0));
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(log.Contains("scene Scenes/Waking")) << "the file is named";
  EXPECT_TRUE(log.Contains("Audio/broken cannot be read"));
}

TEST_F(SceneEdges, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
  std::filesystem::create_directories(assets_->path() / "Scenes");
  Write("Scenes/Build.json", R"({"scenes": ["Scenes/One", "Scenes/Two"]})");
  Write("Scenes/One.json", R"({"objects": [{"name": "Old"}]})");
  Write("Scenes/Two.json", R"({"objects": [{"name": "New"}]})");
  SceneManager scenes(world());
  ASSERT_TRUE(scenes.LoadSceneNow(0));
  // LeavesDebris is not registered, so it is added by code and not named in One.json. Loading the
  // second scene destroys Old, whose OnDestroy then creates Debris in the middle of the teardown.
  world().Find("Old")->AddComponent<LeavesDebris>();
  ASSERT_TRUE(scenes.LoadSceneNow(1));
  EXPECT_EQ(world().Find("Debris"), nullptr) << "the old scene's last objects do not move into the new one";
  EXPECT_NE(world().Find("New"), nullptr);
  EXPECT_EQ(world().objectCount(), 1u);
}

TEST_F(SceneEdges, FindByPathEdgeCases) {
  GameObject* canvas = world().Create("Canvas");
  GameObject* page = world().Create("Page", &canvas->transform());
  struct Case {
    const char* path;
    GameObject* expected;
  };
  // Empty parts are ignored, so doubled and trailing slashes change nothing, while a path with no
  // names at all finds nothing. A leading slash ties the path to the top level: "/Page" fails
  // because Page lies under Canvas, though plain "Page" is found below.
  for (const Case& c : {Case{"", nullptr}, Case{"/", nullptr}, Case{"//", nullptr}, Case{"/Canvas/", canvas},
                        Case{"Canvas//Page", page}, Case{"/Canvas/Page/", page}, Case{"Canvas/Nothing", nullptr},
                        Case{"/Page", nullptr}}) {
    EXPECT_EQ(world().Find(c.path), c.expected) << '"' << c.path << '"';
  }
  // Of two objects with the same path, the first in hierarchy order is found, as by name.
  GameObject* later = world().Create("Canvas");
  GameObject* laterPage = world().Create("Page", &later->transform());
  // Moves the newer Canvas in front, so creation order and hierarchy order disagree; a lookup that
  // went by creation would return the first page here.
  later->transform().SetSiblingIndex(0);
  EXPECT_EQ(world().Find("Page"), laterPage);
  EXPECT_EQ(world().Find("Canvas/Page"), laterPage);
}

}  // namespace
}  // namespace cacao
