/*
 * Lays out the two tree fields, gives each tree its looks and first model, and asks for the
 * plantation area on a tap. Awake and Start both collect the tree points; Start then places,
 * varies and plants them by index, so a tree's place in the collected list decides its position,
 * size, turn and colour.
 */
#include "game/plantation/TreeParents.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleBurst.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/camera/AreaSpots.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/plantation/TreeScript.h"
#include "game/state/AreaNames.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TreeParents)

void TreeParents::Fields(JsonFields& f) { f("target", target)("par", par); }

void TreeParents::Awake() {
  MonoSingleton::Awake();
  if (!IsInstance()) return;
  AreaSpots::Place(AreaSpot::Plantation, target.get());
  CollectTreePoints();
}

void TreeParents::Start() {
  tap_.Listen([self = Ref<TreeParents>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
  // Collected afresh, so planting works on the tree points present now; assign replaces the list,
  // so the second pass adds no duplicates.
  CollectTreePoints();
  Plant();
}

void TreeParents::OnDestroy() {
  tap_.Remove();
  AreaSpots::Clear(AreaSpot::Plantation, target.get());
}

void TreeParents::CollectTreePoints() {
  std::vector<TreeScript*> found;
  gameObject().GetComponentsInChildren<TreeScript>(found, true);
  treePointArr.assign(found.begin(), found.end());
}

namespace {
constexpr const char* kFirstTreeTemplate = "FBX/Tree/tree_3";
CACAO_REQUIRES_TEMPLATE(kFirstTreeTemplate);
}  // namespace

namespace {
// Cocoa leaves from fresh to deep green.
constexpr glm::vec4 kLeafColours[] = {{0.30f, 0.60f, 0.24f, 1},
                                      {0.36f, 0.66f, 0.25f, 1},
                                      {0.25f, 0.54f, 0.24f, 1},
                                      {0.40f, 0.62f, 0.20f, 1},
                                      {0.28f, 0.58f, 0.30f, 1}};

// The same tree looks the same at every start: its looks come from its place in the rows,
// not from the game's random numbers.
float Hash01(int index, unsigned salt) {
  // Unsigned arithmetic wraps by definition, so the mixing gives the same result on every run.
  // Different salts give one tree separate values for size, turn and colour. The low 16 bits are
  // scaled to 0 to 1, both ends included.
  unsigned h = static_cast<unsigned>(index) * 2654435761u ^ salt;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}
}  // namespace

// Each tree grows a little taller or shorter than its neighbours, turned its own way, in
// its own green.
void TreeParents::Vary(TreeScript& tree, int index) {
  tree.transform().SetLocalScale(glm::vec3(0.86f + 0.28f * Hash01(index, 0x9e37u)));
  tree.transform().SetLocalEulerAngles({0.0f, 360.0f * Hash01(index, 0x85ebu), 0.0f});
  // Hash01 can return exactly 1, and a factor of 5 would then give index 5, past the five colours;
  // 4.999 keeps it at 4. A hash of 0.5 gives 2.4995, so index 2.
  const auto pick = static_cast<std::size_t>(Hash01(index, 0xc2b2u) * 4.999f);
  tree.leafColour = kLeafColours[pick];
}

void TreeParents::Plant() {
  const TemplateRef firstModel{kFirstTreeTemplate};
  // A wrong count is only logged: the index checks below plant the trees that exist and skip the
  // missing ones.
  if (treePointArr.size() != 2 * kFieldSize) {
    Log::Error("the plantation has ", treePointArr.size(), " tree points, it is laid out for ", 2 * kFieldSize);
  }
  const int count = static_cast<int>(treePointArr.size());
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int first = kColumns * r + c;
      const int second = kFieldSize + first;
      const float z = kSpacing * static_cast<float>(c);
      // The second field mirrors the first across the road, 40 units on.
      if (first < count && treePointArr[first]) {
        treePointArr[first]->transform().SetLocalPosition({kSpacing * r, 0.0f, z});
        Vary(*treePointArr[first], first);
        treePointArr[first]->Plant(firstModel);
      }
      if (second < count && treePointArr[second]) {
        // A row's two x values add up to 70: row 0 stands at 0 and 70, and each further row adds
        // kSpacing to the first and takes it from the second.
        treePointArr[second]->transform().SetLocalPosition({30.0f - kSpacing * r + 40.0f, 0.0f, z});
        Vary(*treePointArr[second], second);
        treePointArr[second]->Plant(firstModel);
      }
    }
  }
}

void TreeParents::OnClicked(GameObject* tapped) {
  if (tapped != &gameObject()) return;
  MessageCenter::Instance().Send(MessageName::Open_Area, MessageData(AreaNames::Number(AreaNames::Plantation)));
}

}  // namespace cacao
