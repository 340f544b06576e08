/*
 * Loads small JSON scenes and templates from a temporary folder and checks what ends up in the
 * live objects. Each fixture test writes the same files, builds a game and asks for a scene by its
 * index in Build.json or for a template by path, then reads the fields of the Heap components.
 * Heap is the probe: it has a field of each kind under test and records whether its reference was
 * set when it woke. The resource root is static state shared by the tests, so SetUp points it at
 * the folder and TearDown puts the default back. The last test needs no game or files and fills
 * plain structs straight from text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {

// A component as a scene author sees it: fields filled by name, references by path.
class Heap : public Component {
  // The registration after the class goes with this macro; scenes then name the component with
  // "type": "Heap".
  CACAO_COMPONENT(Heap)
 public:
  float capacity = 10.0f;
  int boxes = 0;
  std::string label;
  std::vector<glm::vec3> points;
  Ref<GameObject> plate;
  Ref<Heap> neighbour;
  TemplateRef box;
  // Stays -1 if Awake never ran; 0 means it woke with no plate, 1 with the plate already set. It
  // is left out of Fields, so JSON cannot set it.
  int awakeSawPlate = -1;

  // The strings are the JSON member names. A member with no entry here, such as "unknown" in
  // Scenes/One, fills nothing.
  void Fields(JsonFields& f) override {
    f("capacity", capacity)("boxes", boxes)("label", label)("points", points)("plate", plate)("neighbour", neighbour)(
        "box", box);
  }

 protected:
  void Awake() override { awakeSawPlate = plate ? 1 : 0; }
};
CACAO_REGISTER_COMPONENT(Heap)

namespace {

class SceneData : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_ = std::make_unique<test::TempFolder>("cacao-assets");
    // The folders must exist before Write is called, since an ofstream creates a file but not its
    // parent folder.
    std::filesystem::create_directories(assets_->path() / "Scenes");
    std::filesystem::create_directories(assets_->path() / "FBX");
    Write("Scenes/Build.json", R"({"scenes": ["Scenes/One", "Scenes/Two"]})");
    // Heap1 holds the good values: 3.0 must fill an int, "../Plate" leads to a sibling and
    // "/Factory/Heap2" to a component by its object's path. Heap2 holds the bad ones: text for a
    // number and a path that leads nowhere. Truck mixes a template with a name and position of its
    // own.
    Write("Scenes/One.json", R"({"objects": [
      {"name": "Factory", "position": [1, 2, 3], "children": [
        {"name": "Plate"},
        {"name": "Heap1", "components": [{"type": "Heap", "capacity": 500, "boxes": 3.0, "label": "one",
           "points": [[0,0,0],[1,0,0]], "plate": "../Plate", "neighbour": "/Factory/Heap2", "box": "FBX/box",
           "unknown": 7}]},
        {"name": "Heap2", "active": false, "components": [{"type": "Heap", "capacity": "lots", "plate": "/Nowhere"}]}
      ]},
      {"name": "Truck", "template": "FBX/box", "position": [0, 0, 9]}
    ]})");
    Write("Scenes/Two.json", R"({"objects": [{"name": "Office"}]})");
    // In a template "/Lid" starts at the template's own root, so each placed box finds its own
    // lid.
    Write("FBX/box.json", R"({"name": "Box", "scale": [2, 2, 2], "children": [{"name": "Lid"}],
      "components": [{"type": "Heap", "plate": "/Lid"}]})");
    Resources::SetRoot(assets_->path());
  }
  void TearDown() override { Resources::SetRoot(Resources::DefaultRoot()); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // anything reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(assets_->path() / name) << text; }

  std::unique_ptr<test::TempFolder> assets_;
};

TEST_F(SceneData, SceneFillsFieldsByNameAndWiresReferencesBeforeAwake) {
  test::TestGame game;
  // Set again once the game is built, so the temporary folder is the root whatever building a game
  // does to it.
  Resources::SetRoot(assets_->path());
  SceneManager scenes(game.world());
  // Must exist before the load, as the messages checked below are logged while the scene is read
  // and wired.
  LogCapture log;
  ASSERT_TRUE(scenes.LoadSceneNow(0));
  GameObject* heapObject = game.world().Find("/Factory/Heap1");
  ASSERT_NE(heapObject, nullptr);
  Heap* heap = heapObject->GetComponent<Heap>();
  ASSERT_NE(heap, nullptr);
  EXPECT_EQ(heap->capacity, 500.0f);
  EXPECT_EQ(heap->boxes, 3);
  EXPECT_EQ(heap->label, "one");
  ASSERT_EQ(heap->points.size(), 2u);
  EXPECT_EQ(heap->points[1], glm::vec3(1, 0, 0));
  EXPECT_EQ(heap->plate.get(), game.world().Find("/Factory/Plate"));
  EXPECT_EQ(heap->awakeSawPlate, 1) << "references are wired before anything wakes";
  // Heap2 is inactive and comes later in the file than Heap1, yet the reference to it resolves.
  ASSERT_TRUE(heap->neighbour);
  EXPECT_EQ(heap->neighbour->capacity, 10.0f) << "a member of the wrong kind keeps its default";
  EXPECT_TRUE(log.Contains("member \"capacity\" should be a number"));
  EXPECT_TRUE(log.Contains("unresolved reference \"/Nowhere\""));
  EXPECT_EQ(heap->box.name(), "Box");

  GameObject* truck = game.world().Find("Truck");
  ASSERT_NE(truck, nullptr) << "a template placed in a scene takes the scene's name";
  // The scene gives Truck no scale, so the template's 2 stays, while the position comes from the
  // scene.
  EXPECT_EQ(truck->transform().localScale(), glm::vec3(2, 2, 2));
  EXPECT_EQ(truck->transform().position(), glm::vec3(0, 0, 9));
  EXPECT_EQ(truck->GetComponent<Heap>()->plate.get(), &truck->transform().Find("Lid")->gameObject());
}

TEST_F(SceneData, TemplatesAndClonesAreDeepCopiesWithTheirOwnReferences) {
  test::TestGame game;
  Resources::SetRoot(assets_->path());
  const Template* box = Resources::LoadTemplate("FBX/box");
  ASSERT_NE(box, nullptr);
  GameObject* parent = game.world().Create("Parent");
  parent->transform().SetPosition({5, 0, 0});
  GameObject* a = game.world().Instantiate(*box, &parent->transform());
  EXPECT_EQ(a->name(), "Box");
  EXPECT_EQ(a->transform().position(), glm::vec3(5, 0, 0)) << "a template keeps its local placement";
  // Changed on the placed object, not the template, so finding 77 in the copy shows that
  // Instantiate reads the live object.
  a->GetComponent<Heap>()->capacity = 77.0f;
  GameObject* outside = game.world().Create("Outside");
  // This target lies outside the box's own subtree, unlike the lid, so copying must leave it
  // alone.
  a->GetComponent<Heap>()->neighbour = outside->AddComponent<Heap>();

  GameObject* b = game.world().Instantiate(*a);
  ASSERT_NE(b, a);
  Heap* copy = b->GetComponent<Heap>();
  EXPECT_EQ(copy->capacity, 77.0f);
  EXPECT_EQ(copy->plate.get(), &b->transform().Find("Lid")->gameObject()) << "inner references follow the copy";
  EXPECT_EQ(copy->neighbour.get(), outside->GetComponent<Heap>()) << "outer references stay";
  EXPECT_EQ(b->transform().position(), glm::vec3(5, 0, 0)) << "a copy without parent keeps the world placement";
  EXPECT_EQ(b->transform().localScale(), glm::vec3(2, 2, 2));
}

TEST_F(SceneData, SceneChangeKeepsOnlyPersistentObjects) {
  test::TestGame game;
  Resources::SetRoot(assets_->path());
  SceneManager scenes(game.world());
  ASSERT_TRUE(scenes.LoadSceneNow(0));
  GameObject* keeper = game.world().Create("MonoSingletionRoot");
  game.world().DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is gone; a raw pointer would dangle after the load and could
  // not be tested.
  Ref<GameObject> factory(game.world().Find("Factory"));
  scenes.LoadScene(1);
  EXPECT_TRUE(factory) << "a load asked for during a frame waits for its end";
  // Does the work LoadScene(1) only noted: Factory goes, Office comes from Scenes/Two, and the
  // keeper stays the same object.
  scenes.ProcessPendingLoad();
  EXPECT_FALSE(factory);
  EXPECT_NE(game.world().Find("Office"), nullptr);
  EXPECT_EQ(game.world().Find("MonoSingletionRoot"), keeper);
  EXPECT_EQ(scenes.activeSceneIndex(), 1);
}

TEST(JsonFields, MissingMembersKeepDefaultsAndProblemsNameTheMember) {
  // Neither struct is a Component; a Fields method is enough for filling from text.
  struct Row {
    float Cost = 0;
    int Level = 0;
    std::string Name;
    void Fields(JsonFields& f) { f("Cost", Cost)("Level", Level)("Name", Name); }
  };
  struct Sheet {
    std::vector<Row> values;
    void Fields(JsonFields& f) { f("values", values); }
  };
  Sheet sheet;
  // The undeclared "Value" raises no problem, and the wrong kind of "Level" in the second row does
  // not stop its "Cost" from being filled.
  auto problems = FillFromJsonText(R"({"values":[{"Level":1,"Value":5},{"Level":"two","Cost":2.5}]})", sheet);
  ASSERT_EQ(sheet.values.size(), 2u);
  EXPECT_EQ(sheet.values[0].Level, 1);
  EXPECT_EQ(sheet.values[0].Cost, 0.0f);
  EXPECT_TRUE(sheet.values[0].Name.empty());
  EXPECT_EQ(sheet.values[1].Cost, 2.5f);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "member \"values[1].Level\" should be a number") << "the row is named with the member";
  // The closing bracket is missing, so the parse itself fails and gives a single problem instead
  // of one for each member.
  const auto unreadable = FillFromJsonText("[{\"Level\":1}", sheet);
  ASSERT_EQ(unreadable.size(), 1u);
  EXPECT_TRUE(unreadable[0].starts_with("the text is not valid JSON")) << unreadable[0];
}

}  // namespace
}  // namespace cacao
