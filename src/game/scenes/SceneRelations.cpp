/*
 * Checks that the placed objects of a scene fit together and returns one line of text for each
 * relation that does not hold. Checker::Run reads the camera bounds first, then visits the truck
 * yard, the dock, the forklifts and the free-coin car. Those visits report missing objects and
 * groups straight away and collect two lists, the ways driven and the places where vehicles stand.
 * Only when both lists are complete is each way tested against bounds and roads, and each pair of
 * places for overlap. A missing object ends its own check, not the run.
 */
#include "game/scenes/SceneRelations.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/core/PathGroup.h"
#include "game/plantation/ForkliftParents.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/production/FactoryWaitScript.h"
#include "game/production/TollScript.h"

namespace cacao {
namespace {

constexpr const char* kOwner = "scene check";
constexpr const char* kBays[3] = {"Bay_1", "Bay_2", "Bay_3"};
constexpr const char* kTruckWays[4] = {"enterFacPath", "enterPath", "boxPath", "backPath"};
constexpr const char* kLanes[2] = {"Lane_1", "Lane_2"};

std::string Text(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string Text(const glm::vec3& p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return out.str();
}

// A road's ground: the unit square of its mesh, scaled and placed, seen from above.
struct Area {
  float minX, maxX, minZ, maxZ;
  // The edges count as inside, and height is ignored: p.y plays no part.
  bool Holds(const glm::vec3& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
};

struct Way {
  std::string name;
  std::vector<glm::vec3> points;
  bool comesFromOutside = false;  // drives into the scene from beyond the camera's reach
};

// A place where a vehicle stands, treated as a sphere of radius reach around its point.
struct RestingPlace {
  std::string name;
  glm::vec3 at;
  float reach;
};

std::vector<Area> Roads(const World& world) {
  const int layer = Layers::NameToLayer("Road");
  std::vector<MeshRenderer*> meshes;
  // Collected as mutable pointers because the search fills such a vector; the meshes are only read
  // here.
  world.FindObjectsOfType<MeshRenderer>(meshes, true);
  std::vector<Area> roads;
  for (const MeshRenderer* m : meshes) {
    if (m->gameObject().layer() != layer) continue;
    const Transform& t = m->transform();
    const glm::vec3 c = t.position();
    // A mirrored object has a negative scale, which would swap minimum and maximum and leave an
    // area that holds nothing. With abs, a scale of -4 gives a half width of 2.
    const glm::vec3 half = glm::abs(t.lossyScale()) * 0.5f;
    roads.push_back({c.x - half.x, c.x + half.x, c.z - half.z, c.z + half.z});
  }
  return roads;
}

bool OnRoad(const std::vector<Area>& roads, const glm::vec3& p) {
  for (const Area& road : roads) {
    if (road.Holds(p)) return true;
  }
  return false;
}

// Each point of the way and the places between them, kSampleStep apart.
std::vector<glm::vec3> Walk(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec3> out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    out.push_back(points[i]);
    if (i + 1 == points.size()) break;
    const float length = glm::distance(points[i], points[i + 1]);
    // Rounded down, so the samples lie at least kSampleStep apart. A gap of 3.5 steps gives steps
    // = 3 and two places between, at one third and two thirds; a gap under two steps gets none.
    const int steps = static_cast<int>(length / SceneRelations::kSampleStep);
    for (int s = 1; s < steps; ++s)
      out.push_back(points[i] + (points[i + 1] - points[i]) * (static_cast<float>(s) / static_cast<float>(steps)));
  }
  return out;
}

class Checker {
 public:
  explicit Checker(const World& world) : world_(world), roads_(Roads(world)) {}

  std::vector<std::string> Run() {
    // Has to run before the ways are checked, as CheckWay relies on toRig_, bounds_ and
    // haveBounds_.
    ReadBounds();
    CheckYard();
    CheckDock();
    CheckForklifts();
    CheckCar();
    // ways_ is filled by the four visits above, so a way added after this loop would go unchecked.
    for (const Way& way : ways_) CheckWay(way);
    CheckRestingPlaces();
    return broken_;
  }

 private:
  void Broken(std::string line) { broken_.push_back(std::move(line)); }

  void ReadBounds() {
    const CameraController* rig = world_.FindObjectOfType<CameraController>(true);
    if (!rig || !rig->left || !rig->right || !rig->up || !rig->down) {
      Broken("the camera rig or one of its four boundary markers is missing");
      return;
    }
    // The rig may be turned to look at the town from a corner: the markers bound the view
    // across the screen and up it, so places are compared in the rig's own axes.
    toRig_ = glm::inverse(rig->transform().rotation());
    // The order is minX, maxX, minZ, maxZ. Only the rotation is undone, not the rig's position, so
    // markers and tested points must both pass through InRig to be comparable.
    bounds_ = Area{InRig(rig->left->transform().position()).x, InRig(rig->right->transform().position()).x,
                   InRig(rig->down->transform().position()).z, InRig(rig->up->transform().position()).z};
    // Stays false when a marker is missing: that is reported once, and the ways are then checked
    // against the roads alone.
    haveBounds_ = true;
  }
  glm::vec3 InRig(const glm::vec3& p) const { return toRig_ * p; }

  std::vector<glm::vec3> Points(const Transform* parent, const char* group, const std::string& what) {
    std::vector<glm::vec3> points;
    // A missing group and an empty one get different messages. Either way the result is empty,
    // which callers can pass on, since an empty way yields no places to check.
    if (!parent || !parent->Find(group)) {
      Broken(what + " has no group \"" + group + "\"");
      return points;
    }
    PathGroup::Read(parent, group, kOwner, points);
    if (points.empty()) Broken(what + "'s group \"" + group + "\" has no points");
    return points;
  }

  void CheckYard() {
    const TruckWaitScript* yard = world_.FindObjectOfType<TruckWaitScript>(true);
    if (!yard) return Broken("the scene has no truck yard");
    const Transform* marker = yard->toll ? yard->toll->transform().Find("TollPoint") : nullptr;
    if (!marker) Broken("the toll gate has no \"TollPoint\" marker");
    const Transform* paths = yard->pathPoint ? &yard->pathPoint->transform() : nullptr;
    for (const char* bay : kBays) {
      // Without pathPoint the group is null, and Points then reports each of the bay's four ways
      // as missing.
      const Transform* group = paths ? paths->Find(bay) : nullptr;
      for (const char* name : kTruckWays) {
        std::vector<glm::vec3> way = Points(group, name, std::string("truck ") + bay);
        // Must come before the push below, which moves the points out of way.
        if (marker && std::string_view(name) == "boxPath") CheckToll(bay, way, marker->position());
        ways_.push_back({std::string("truck ") + bay + " " + name, std::move(way)});
      }
    }
    for (const glm::vec3& slot : Points(&yard->transform(), "Slots", "the truck yard")) {
      resting_.push_back({"truck queue slot " + Text(slot), slot, SceneRelations::kTruckReach});
      // Entered as a way of a single point too, so the slot is also tested against the bounds and
      // the roads.
      ways_.push_back({"truck queue slot", {slot}});
    }
  }

  void CheckToll(const char* bay, const std::vector<glm::vec3>& way, const glm::vec3& marker) {
    const int nearest = PathGroup::Nearest(way, marker);
    // No nearest point means the way is empty, which Points has already reported.
    if (nearest < 0) return;
    const float off = glm::distance(way[static_cast<std::size_t>(nearest)], marker);
    if (off > SceneRelations::kTollReach) {
      Broken(std::string("the toll point ") + Text(marker) + " is " + Text(off) + " units off truck " + bay +
             "'s way out (at most " + Text(SceneRelations::kTollReach) + ")");
    }
  }

  // The dock's slots lie on the road of its door, where the forklifts queue to unload.
  void CheckDock() {
    const FactoryWaitScript* dock = world_.FindObjectOfType<FactoryWaitScript>(true);
    if (!dock) return Broken("the scene has no factory dock");
    const glm::vec3 door = dock->transform().position();
    const Area* dockRoad = nullptr;
    for (const Area& road : roads_) {
      // Where roads overlap at the door, the last one found is taken as the dock's.
      if (road.Holds(door)) dockRoad = &road;
    }
    if (!dockRoad) Broken("the factory dock's door " + Text(door) + " is on no road");
    for (const char* lane : kLanes) {
      for (const glm::vec3& slot : Points(&dock->transform(), lane, std::string("the factory dock"))) {
        // Without a dock road the one line above is enough; the slots are not each reported as
        // well.
        if (dockRoad && !dockRoad->Holds(slot)) {
          Broken(std::string("dock slot ") + lane + " " + Text(slot) + " is not at the dock (off its road)");
        }
        // Kept even for a slot off the road, so its overlap with other places is still checked.
        resting_.push_back({std::string("dock slot ") + lane + " " + Text(slot), slot, SceneRelations::kForkliftReach});
      }
    }
  }

  void CheckForklifts() {
    const ForkliftParents* forklifts = world_.FindObjectOfType<ForkliftParents>(true);
    if (!forklifts) return Broken("the scene has no forklifts' parent");
    const std::pair<const Ref<GameObject>*, const char*> groups[2] = {{&forklifts->movePoint, "way to the dock"},
                                                                      {&forklifts->backPoint, "way back"}};
    for (const auto& [parent, what] : groups) {
      for (const char* lane : kLanes) {
        // The outer pointer leads to the forklifts' own reference, which may be unset; t is then
        // null and Points reports the group.
        const Transform* t = *parent ? &(*parent)->transform() : nullptr;
        ways_.push_back(
            {std::string("forklift ") + lane + " " + what, Points(t, lane, std::string("forklift ") + what)});
      }
    }
  }

  void CheckCar() {
    const FreeCoinCarScript* car = world_.FindObjectOfType<FreeCoinCarScript>(true);
    if (!car) return Broken("the scene has no free-coin car");
    const Transform* road = car->pathPoint ? &car->pathPoint->transform() : nullptr;
    // The last point of the way in is where the car stands. It is read for the resting place
    // before the points are moved into ways_.
    std::vector<glm::vec3> in = Points(road, "WayIn", "the free-coin car's road");
    if (!in.empty())
      resting_.push_back({"the free-coin car's lay-by " + Text(in.back()), in.back(), SceneRelations::kCarReach});
    // The car comes into the scene from out of sight and leaves out of sight again: only its
    // roads bind it, not the boundary markers.
    ways_.push_back({"free-coin car way in", std::move(in), true});
    ways_.push_back({"free-coin car way out", Points(road, "WayOut", "the free-coin car's road"), true});
  }

  // Only the first stray place of a way is named: one line per broken way.
  void CheckWay(const Way& way) {
    for (const glm::vec3& p : Walk(way.points)) {
      // Bounds are tested before roads, so a place that fails both is reported as leaving the
      // markers.
      if (haveBounds_ && !way.comesFromOutside && !bounds_.Holds(InRig(p))) {
        return Broken(way.name + " leaves the boundary markers at " + Text(p));
      }
      if (!OnRoad(roads_, p)) return Broken(way.name + " runs off the roads at " + Text(p));
    }
  }

  void CheckRestingPlaces() {
    for (std::size_t i = 0; i < resting_.size(); ++i) {
      // Starting at i + 1 compares each pair once and no place with itself.
      for (std::size_t j = i + 1; j < resting_.size(); ++j) {
        const RestingPlace& a = resting_[i];
        const RestingPlace& b = resting_[j];
        // Touching is allowed: with reaches of 2 and 3, places 5 apart pass and places 4.9 apart
        // overlap.
        if (glm::distance(a.at, b.at) < a.reach + b.reach) Broken(a.name + " overlaps " + b.name);
      }
    }
  }

  const World& world_;
  std::vector<Area> roads_;
  // Held in the rig's axes, unlike roads_, which are in world axes; a point needs InRig for this
  // one only.
  Area bounds_{};
  // The identity rotation, w first, until ReadBounds sets it.
  glm::quat toRig_{1.0f, 0.0f, 0.0f, 0.0f};
  bool haveBounds_ = false;
  std::vector<Way> ways_;
  std::vector<RestingPlace> resting_;
  std::vector<std::string> broken_;
};

}  // namespace

// A new Checker for each call, so no findings carry over; an empty result means every relation
// held.
std::vector<std::string> SceneRelations::Broken(const World& world) { return Checker(world).Run(); }

}  // namespace cacao
