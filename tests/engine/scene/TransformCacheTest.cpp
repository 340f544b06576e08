#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/LiveList.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// The world matrix the long way: every local matrix from here up to the root, in the
// order the cache composes them, so a kept matrix must match it bit for bit.
glm::mat4 Composed(const Transform& t) {
  glm::mat4 m = t.localMatrix();
  for (const Transform* p = t.parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

bool SameBits(const glm::mat4& a, const glm::mat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Move {
  const char* what;
  std::function<void(Transform& grand, Transform& parent, Transform& other)> apply;
};

// A grandparent, a parent and an item on it, read once so every matrix is kept, then one
// of them moves: the item's placement must follow at once.
TEST(TransformCache, MovingAnyAncestorRefreshesKeptPlacement) {
  const std::vector<Move> moves = {
      {"parent position",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalPosition({4, 0, 1});
       }},
      {"parent world position",
       [](Transform&, Transform& p, Transform&) {
         p.SetPosition({-2, 3, 0});
       }},
      {"parent rotation",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalEulerAngles({0, 90, 0});
       }},
      {"parent world rotation",
       [](Transform&, Transform& p, Transform&) {
         p.SetEulerAngles({30, 0, 0});
       }},
      {"parent scale",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalScale({2, 2, 2});
       }},
      {"grandparent position",
       [](Transform& g, Transform&, Transform&) {
         g.SetLocalPosition({0, 7, 0});
       }},
      {"grandparent rotation",
       [](Transform& g, Transform&, Transform&) { g.SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1))); }},
      {"grandparent scale",
       [](Transform& g, Transform&, Transform&) {
         g.SetLocalScale({1, 3, 1});
       }},
      {"parent look",
       [](Transform&, Transform& p, Transform&) {
         p.LookAt({5, 5, 5});
       }},
      {"parent moves under another", [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }},
      {"parent moves under another, staying put",
       [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, true); }},
      {"parent leaves its parent", [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    test::TestGame game;
    World& world = game.world();
    GameObject* grand = world.Create("Grand");
    GameObject* parent = world.Create("Parent", &grand->transform());
    GameObject* item = world.Create("Item", &parent->transform());
    GameObject* other = world.Create("Other");
    grand->transform().SetLocalPosition({1, 2, 3});
    grand->transform().SetLocalEulerAngles({0, 0, 45});
    parent->transform().SetLocalPosition({0, 1, 0});
    parent->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    other->transform().SetLocalPosition({10, 0, 0});
    other->transform().SetLocalEulerAngles({0, 45, 0});
    item->transform().SetLocalPosition({1, 1, 1});
    Transform& t = item->transform();
    const glm::vec3 before = t.position();
    (void)t.worldToLocalMatrix();
    (void)parent->transform().worldToLocalMatrix();

    move.apply(grand->transform(), parent->transform(), other->transform());

    EXPECT_TRUE(SameBits(t.localToWorldMatrix(), Composed(t)));
    EXPECT_TRUE(SameBits(t.worldToLocalMatrix(), glm::inverse(Composed(t))));
    EXPECT_TRUE(SameBits(parent->transform().localToWorldMatrix(), Composed(parent->transform())));
    EXPECT_NE(t.position(), before);
    // Placing the item by world position goes through the parent's kept inverse.
    t.SetPosition({2, 2, 2});
    const glm::vec3 back = t.position();
    EXPECT_NEAR(back.x, 2.0f, 1e-4f);
    EXPECT_NEAR(back.y, 2.0f, 1e-4f);
    EXPECT_NEAR(back.z, 2.0f, 1e-4f);
  }
}

class Member : public Object {
 public:
  explicit Member(int memberId) : id(memberId) {}
  void End() { EndLife(); }
  int id;
  std::size_t slot = LiveList<Member>::kNoSlot;
};

std::vector<int> Walk(LiveList<Member>& list) {
  std::vector<int> ids;
  list.ForEach([&ids](Member& m) { ids.push_back(m.id); });
  return ids;
}

// Members that keep their slot leave in any order, the rest keep the order they came in,
// through the compactions that many leavers cause, and ended members drop out.
TEST(LiveListSlots, LeaversInAnyOrderKeepTheOthersInOrder) {
  std::vector<std::unique_ptr<Member>> members;
  LiveList<Member> list;
  for (int i = 0; i < 200; ++i) {
    members.push_back(std::make_unique<Member>(i));
    list.Add(members.back().get(), &members.back()->slot);
  }
  std::vector<int> model;  // the order the list must walk in
  for (int i = 0; i < 200; ++i) model.push_back(i);
  auto at = [&members](int i) { return members[static_cast<std::size_t>(i)].get(); };
  std::uint32_t seed = 7;
  for (int round = 0; round < 300; ++round) {
    seed = seed * 1664525u + 1013904223u;
    const int i = static_cast<int>((seed >> 8) % 200u);
    auto it = std::find(model.begin(), model.end(), i);
    if (it != model.end()) {
      list.Remove(at(i), &at(i)->slot);
      model.erase(it);
    } else {
      list.Add(at(i), &at(i)->slot);
      model.push_back(i);
    }
  }
  at(model[3])->End();
  model.erase(model.begin() + 3);
  EXPECT_EQ(Walk(list), model);
  for (int i : model) list.Remove(at(i), &at(i)->slot);
  EXPECT_TRUE(Walk(list).empty());
  list.Add(members[5].get(), &members[5]->slot);
  list.Add(members[9].get());
  list.Add(members[2].get(), &members[2]->slot);
  list.Remove(members[9].get());
  EXPECT_EQ(Walk(list), (std::vector<int>{5, 2}));
  list.Remove(members[5].get(), &members[5]->slot);
  EXPECT_EQ(Walk(list), (std::vector<int>{2}));
}

}  // namespace
}  // namespace cacao
