#include "engine/render/LowPolyModels.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace cacao {

namespace {

const glm::vec3 kWhite(1.0f);
const glm::vec3 kTrunk(0.45f, 0.29f, 0.17f);
const glm::vec3 kLeaf(0.24f, 0.58f, 0.25f);
const glm::vec3 kLeafDark(0.18f, 0.47f, 0.21f);
const glm::vec3 kPod(0.99f, 0.70f, 0.12f);       // ripe: sunny yellow-orange
const glm::vec3 kPodRipe(0.92f, 0.40f, 0.10f);   // riper: deep orange
const glm::vec3 kPodGreen(0.52f, 0.70f, 0.22f);  // still growing
const glm::vec3 kPaint(1.0f);                    // parts the draw colour paints
const glm::vec3 kTyre(0.16f, 0.16f, 0.18f);
const glm::vec3 kGlass(0.45f, 0.65f, 0.80f);
const glm::vec3 kSkin(0.96f, 0.78f, 0.62f);
const glm::vec3 kSteel(0.55f, 0.57f, 0.60f);
const glm::vec3 kWood(0.74f, 0.55f, 0.33f);
const glm::vec3 kWoodDark(0.55f, 0.38f, 0.22f);
const glm::vec3 kChocolate(0.36f, 0.20f, 0.11f);

Mesh Named(const char* name) {
  Mesh mesh;
  mesh.name = name;
  return mesh;
}

Mesh Primitive(const char* name, void (MeshBuilder::*shape)(const glm::mat4&, glm::vec3)) {
  Mesh mesh = Named(name);
  MeshBuilder b(mesh);
  (b.*shape)(glm::mat4(1.0f), kWhite);
  return mesh;
}

Mesh RoundPrimitive(const char* name, void (MeshBuilder::*shape)(const glm::mat4&, int, glm::vec3)) {
  Mesh mesh = Named(name);
  MeshBuilder b(mesh);
  (b.*shape)(glm::mat4(1.0f), 10, kWhite);
  return mesh;
}

Mesh Ground() {
  // A flat unit square on y = 0 facing up: fields, yards and roads are tinted copies.
  Mesh mesh = Named("Ground");
  MeshBuilder(mesh).Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, kWhite);
  return mesh;
}

// A cocoa pod: a long faceted fruit with a pointed end, hanging from `top`.
void Pod(MeshBuilder& b, glm::vec3 top, float lean, glm::vec3 colour) {
  const glm::mat4 hang = glm::rotate(glm::translate(glm::mat4(1.0f), top), glm::radians(lean), glm::vec3(0, 0, 1));
  b.Ball(hang * Place({0, -0.42f, 0}, {0.5f, 0.78f, 0.5f}), colour);
  b.Cone(hang * glm::rotate(Place({0, -0.87f, 0}, {0.3f, 0.3f, 0.3f}), glm::radians(180.0f), glm::vec3(1, 0, 0)), 5,
         colour * 0.85f);
}

// The pods a tree carries, on its trunk and under the rim of its crown, the side the
// player looks at first; a picked tree keeps fewer of them, an empty one only green buds.
void Pods(MeshBuilder& b, int ripe) {
  struct Spot {
    glm::vec3 top;
    float lean;
  };
  const Spot spots[8] = {{{0.28f, 1.55f, -0.22f}, 18}, {{-0.3f, 1.3f, -0.15f}, -15}, {{0.05f, 1.2f, -0.32f}, 5},
                         {{1.35f, 2.05f, -0.9f}, 10},  {{-1.3f, 2.0f, -0.7f}, -12},  {{0.25f, 1.95f, -1.55f}, 4},
                         {{1.45f, 2.1f, 0.6f}, 14},    {{-0.9f, 2.05f, 1.2f}, -8}};
  for (int i = 0; i < 8; ++i) {
    if (i < ripe)
      Pod(b, spots[i].top, spots[i].lean, i % 3 == 1 ? kPodRipe : kPod);
    else if (i % 3 == 0)
      Pod(b, spots[i].top, spots[i].lean, kPodGreen * 0.9f);
  }
}

// A cocoa tree: a short trunk that forks under a broad, lumpy crown. The crown is painted
// by the draw colour, so every tree can wear its own green.
Mesh Tree(const char* name, int pods, float crown) {
  Mesh mesh = Named(name);
  MeshBuilder b(mesh);
  b.Cylinder(Place({0, 1.1f, 0}, {0.5f, 2.2f, 0.5f}), 6, kTrunk);
  for (float side : {-1.0f, 1.0f}) {
    const glm::mat4 fork =
        glm::rotate(glm::translate(glm::mat4(1.0f), {0, 1.9f, 0}), glm::radians(28.0f * side), glm::vec3(0, 0, 1));
    b.Cylinder(fork * Place({0, 0.5f, 0}, {0.3f, 1.1f, 0.3f}), 5, kTrunk);
  }
  b.Ball(Place({0, 3.1f, 0}, glm::vec3(3.3f * crown, 2.5f * crown, 3.3f * crown)), kPaint);
  b.Ball(Place({1.1f, 3.5f, 0.5f}, glm::vec3(1.9f * crown)), kPaint * 0.88f);
  b.Ball(Place({-1.0f, 3.6f, -0.5f}, glm::vec3(1.8f * crown)), kPaint * 0.8f);
  b.Ball(Place({0.2f, 4.1f, 0.3f}, glm::vec3(1.6f * crown)), kPaint * 0.94f);
  Pods(b, pods);
  return mesh;
}

// Leaves in a lump with two smaller ones, a lighter high on one side, a darker low on the
// other; all take the draw colour.
void Crown(MeshBuilder& b, glm::vec3 centre, glm::vec3 size) {
  b.Ball(Place(centre, size), kPaint);
  b.Ball(Place(centre + size * glm::vec3(0.25f, 0.3f, 0.12f), glm::vec3(0.6f * size.x)), kPaint * 0.9f);
  b.Ball(Place(centre + size * glm::vec3(-0.27f, -0.15f, -0.18f), glm::vec3(0.56f * size.x)), kPaint * 0.82f);
}

// Trees and bushes of the countryside around the works.
Mesh RoundTree() {
  Mesh mesh = Named("RoundTree");
  MeshBuilder b(mesh);
  b.Cylinder(Place({0, 1.2f, 0}, {0.55f, 2.4f, 0.55f}), 6, kTrunk);
  Crown(b, {0, 3.4f, 0}, {3.4f, 3.0f, 3.4f});
  return mesh;
}

Mesh PalmTree() {
  Mesh mesh = Named("PalmTree");
  MeshBuilder b(mesh);
  // A trunk of rings leaning a little, then a star of drooping fronds.
  glm::vec3 at(0.0f);
  for (int i = 0; i < 5; ++i) {
    b.Cylinder(Place(at + glm::vec3(0, 0.475f, 0), {0.45f - 0.04f * i, 0.95f, 0.45f - 0.04f * i}), 6,
               i % 2 ? kTrunk : kWoodDark);
    at += glm::vec3(0.12f, 0.9f, 0.0f);
  }
  for (int i = 0; i < 7; ++i) {
    const float yaw = 360.0f / 7.0f * static_cast<float>(i);
    glm::mat4 frond = glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(yaw), glm::vec3(0, 1, 0));
    frond = glm::rotate(frond, glm::radians(-22.0f), glm::vec3(1, 0, 0));
    b.Box(frond * Place({0, 0, 1.3f}, {0.7f, 0.08f, 2.6f}), kPaint);
  }
  b.Ball(Place(at, glm::vec3(0.6f)), kWoodDark);
  return mesh;
}

Mesh Bush() {
  Mesh mesh = Named("Bush");
  MeshBuilder b(mesh);
  Crown(b, {0, 0.6f, 0}, {1.8f, 1.2f, 1.6f});
  return mesh;
}

// A flower bed: dark soil in a wooden edge with blooms in four colours.
Mesh FlowerBed() {
  Mesh mesh = Named("FlowerBed");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.1f, 0}, {3.0f, 0.2f, 1.6f}), kWoodDark);
  b.Box(Place({0, 0.16f, 0}, {2.8f, 0.2f, 1.4f}), glm::vec3(0.36f, 0.24f, 0.15f));
  const glm::vec3 blooms[4] = {
      {0.95f, 0.30f, 0.38f}, {0.99f, 0.82f, 0.22f}, {0.98f, 0.55f, 0.75f}, {0.62f, 0.45f, 0.90f}};
  for (int i = 0; i < 4; ++i) {
    b.Ball(Place({-0.95f + 0.63f * static_cast<float>(i), 0.4f, 0}, {0.75f, 0.35f, 1.2f}), kLeafDark);  // leaves
  }
  for (int i = 0; i < 8; ++i) {
    const float x = -1.05f + 0.6f * static_cast<float>(i % 4) + 0.15f * static_cast<float>(i / 4);
    const float z = i < 4 ? -0.35f : 0.35f;
    b.Ball(Place({x, 0.62f, z}, glm::vec3(0.32f)), blooms[(i * 3 + i / 4) % 4]);
  }
  return mesh;
}

// A soft round shadow one unit across on y = 0: dark in the middle, fading to nothing at
// the rim (the vertex colour carries the coverage, see Mesh::translucent).
Mesh Shadow() {
  Mesh mesh = Named("Shadow");
  mesh.translucent = true;
  constexpr int kSegments = 16;
  const float rings[3] = {0.0f, 0.32f, 0.5f};
  const float coverage[3] = {1.0f, 0.85f, 0.0f};
  for (int ring = 0; ring < 3; ++ring) {
    for (int i = 0; i < (ring == 0 ? 1 : kSegments); ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kSegments;
      mesh.positions.push_back({rings[ring] * std::cos(a), 0.0f, rings[ring] * std::sin(a)});
      mesh.normals.push_back({0, 1, 0});
      mesh.colours.push_back(glm::vec3(coverage[ring]));
    }
  }
  const auto at = [](int ring, int i) {
    return static_cast<std::uint32_t>(ring == 0 ? 0 : 1 + (ring - 1) * kSegments + i % kSegments);
  };
  for (int i = 0; i < kSegments; ++i) {
    mesh.indices.insert(mesh.indices.end(), {at(0, 0), at(1, i + 1), at(1, i)});
    mesh.indices.insert(mesh.indices.end(), {at(1, i), at(1, i + 1), at(2, i + 1), at(1, i), at(2, i + 1), at(2, i)});
  }
  return mesh;
}

void Wheels(MeshBuilder& b, float halfWidth, float z0, float z1, float radius) {
  for (float x : {-halfWidth, halfWidth}) {
    for (float z : {z0, z1}) {
      glm::mat4 m = Place({x, radius, z}, {0.4f, 2 * radius, 2 * radius});
      m = m * glm::mat4(glm::vec4(0, -1, 0, 0), glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 1, 0),
                        glm::vec4(0, 0, 0, 1));  // axle along x
      b.Cylinder(m, 8, kTyre);
    }
  }
}

Mesh Truck() {
  Mesh mesh = Named("Truck");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.75f, 0}, {2.4f, 0.5f, 7.0f}), kTyre);                                 // chassis
  b.Box(Place({0, 2.3f, -0.9f}, {2.6f, 2.6f, 5.0f}), kChocolate);                         // cargo box
  b.Box(Place({0, 2.3f, -0.9f}, {2.65f, 0.35f, 5.05f}), glm::vec3(0.95f, 0.85f, 0.65f));  // cream band
  // The works' chocolate bar on both sides: a cream panel, the bar, its red wrapper.
  for (float side : {-1.0f, 1.0f}) {
    b.Box(Place({side * 1.33f, 2.3f, -0.9f}, {0.04f, 1.5f, 3.2f}), glm::vec3(0.96f, 0.90f, 0.78f));
    b.Box(Place({side * 1.36f, 2.3f, -1.3f}, {0.04f, 1.0f, 2.0f}), kChocolate * 1.2f);
    b.Box(Place({side * 1.38f, 2.3f, -0.05f}, {0.04f, 1.1f, 1.0f}), glm::vec3(0.86f, 0.16f, 0.20f));
  }
  b.Box(Place({0, 1.9f, 2.55f}, {2.4f, 1.9f, 1.8f}), glm::vec3(0.85f, 0.22f, 0.18f));  // cab
  b.Box(Place({0, 2.35f, 3.46f}, {2.0f, 0.8f, 0.05f}), kGlass);                        // windscreen
  Wheels(b, 1.15f, -2.4f, 2.4f, 0.55f);
  return mesh;
}

Mesh Car() {
  // The free-coin car: a small van, white so the draw colour paints it.
  Mesh mesh = Named("Car");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.9f, 0}, {2.2f, 1.0f, 4.4f}), kWhite);
  b.Box(Place({0, 1.75f, -0.3f}, {2.0f, 0.8f, 2.8f}), kWhite);
  b.Box(Place({0, 1.75f, 1.11f}, {1.8f, 0.6f, 0.02f}), kGlass);
  for (float x : {-1.01f, 1.01f}) b.Box(Place({x, 1.75f, -0.3f}, {0.02f, 0.5f, 2.4f}), kGlass);
  Wheels(b, 1.05f, -1.4f, 1.4f, 0.45f);
  return mesh;
}

Mesh Forklift() {
  Mesh mesh = Named("Forklift");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.8f, -0.2f}, {1.6f, 0.9f, 2.4f}), glm::vec3(0.98f, 0.72f, 0.15f));  // body
  b.Box(Place({0, 1.9f, -0.5f}, {1.4f, 0.1f, 1.4f}), kTyre);                           // roof
  for (float x : {-0.65f, 0.65f}) b.Box(Place({x, 1.55f, -0.5f}, {0.1f, 0.8f, 0.1f}), kTyre);
  b.Box(Place({0, 1.3f, 1.1f}, {1.2f, 2.2f, 0.15f}), kSteel);                                 // mast
  for (float x : {-0.4f, 0.4f}) b.Box(Place({x, 0.3f, 1.8f}, {0.18f, 0.08f, 1.4f}), kSteel);  // forks
  Wheels(b, 0.8f, -1.0f, 0.6f, 0.35f);
  return mesh;
}

// A limb hanging from its joint, swung forward (+z) by `swing` degrees.
void Limb(MeshBuilder& b, glm::vec3 joint, glm::vec3 size, float swing, glm::vec3 colour) {
  const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), joint), glm::radians(-swing), glm::vec3(1, 0, 0));
  b.Box(at * Place({0, -size.y / 2, 0}, size), colour);
}

// A worker's poses: legs and arms swung for a stride, both arms forward round a load, or
// both raised to a branch. The shirt takes the draw colour.
struct Pose {
  const char* name;
  float leftLeg, rightLeg, leftArm, rightArm;
  bool load;
};

Mesh Person(const Pose& pose) {
  const glm::vec3 trousers(0.25f, 0.28f, 0.45f);
  Mesh mesh = Named(pose.name);
  MeshBuilder b(mesh);
  Limb(b, {-0.2f, 0.9f, 0}, {0.3f, 0.9f, 0.34f}, pose.leftLeg, trousers);
  Limb(b, {0.2f, 0.9f, 0}, {0.3f, 0.9f, 0.34f}, pose.rightLeg, trousers);
  for (float x : {-0.2f, 0.2f}) b.Box(Place({x, 0.06f, 0.08f}, {0.32f, 0.12f, 0.5f}), kWoodDark);  // boots
  b.Box(Place({0, 1.35f, 0}, {0.85f, 0.95f, 0.5f}), kPaint);                                       // shirt
  Limb(b, {-0.55f, 1.75f, 0}, {0.24f, 0.8f, 0.26f}, pose.leftArm, kPaint * 0.9f);
  Limb(b, {0.55f, 1.75f, 0}, {0.24f, 0.8f, 0.26f}, pose.rightArm, kPaint * 0.9f);
  b.Ball(Place({0, 2.1f, 0}, glm::vec3(0.62f)), kSkin);
  b.Cone(Place({0, 2.45f, 0}, {1.05f, 0.3f, 1.05f}), 8, glm::vec3(0.93f, 0.82f, 0.50f));  // straw hat
  if (pose.load) {
    // A basket of pods held before the chest.
    b.Cylinder(Place({0, 1.45f, 0.62f}, {0.8f, 0.45f, 0.6f}), 8, kWood);
    for (float x : {-0.18f, 0.18f}) b.Ball(Place({x, 1.75f, 0.62f}, {0.3f, 0.22f, 0.5f}), kPod);
  }
  return mesh;
}

void AddPeople(MeshLibrary& library) {
  const Pose poses[] = {{"Person", 0, 0, 0, 0, false},
                        {"PersonWalk", 24, -24, -26, 26, false},
                        {"PersonStride", -24, 24, 26, -26, false},
                        {"PersonCarry", 0, 0, 70, 70, true},
                        {"PersonReach", 0, 0, 160, 150, false}};
  for (const Pose& pose : poses) library.Add(Person(pose));
}

Mesh Building() {
  // One unit across and one high; scenes scale it to the hall or the office they need.
  Mesh mesh = Named("Building");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.5f, 0}, {1.0f, 1.0f, 1.0f}), kWhite);
  b.Box(Place({0, 1.02f, 0}, {1.04f, 0.06f, 1.04f}), glm::vec3(0.62f));
  for (float x : {-0.3f, 0.0f, 0.3f}) {
    b.Box(Place({x, 0.62f, 0.501f}, {0.16f, 0.2f, 0.01f}), kGlass);
    b.Box(Place({0.501f, 0.62f, x}, {0.01f, 0.2f, 0.16f}), kGlass);
  }
  return mesh;
}

Mesh Crate() {
  Mesh mesh = Named("Crate");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.5f, 0}, glm::vec3(1.0f)), kWood);
  b.Box(Place({0, 0.5f, 0}, {1.02f, 0.14f, 1.02f}), kWoodDark);
  b.Box(Place({0, 0.5f, 0}, {0.14f, 1.02f, 1.02f}), kWoodDark);
  return mesh;
}

Mesh ChocolateBox() {
  Mesh mesh = Named("ChocolateBox");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.35f, 0}, {1.0f, 0.7f, 1.0f}), kChocolate);
  b.Box(Place({0, 0.35f, 0}, {1.02f, 0.72f, 0.16f}), glm::vec3(0.90f, 0.25f, 0.30f));  // ribbon
  return mesh;
}

Mesh CocoaPod() {
  Mesh mesh = Named("CocoaPod");
  // Lying on its side, painted by the draw colour (the line's cocoa tints).
  MeshBuilder b(mesh);
  b.Ball(Place({0, 0.25f, 0}, {0.5f, 0.5f, 0.8f}), kPaint);
  b.Cone(glm::rotate(Place({0, 0.25f, 0.45f}, {0.3f, 0.3f, 0.3f}), glm::radians(90.0f), glm::vec3(1, 0, 0)), 6,
         kPaint * 0.85f);
  return mesh;
}

Mesh Fence() {
  // Two metres of fence along +x from the origin: one post, two rails.
  Mesh mesh = Named("Fence");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.5f, 0}, {0.18f, 1.0f, 0.18f}), kWoodDark);
  b.Box(Place({1.0f, 0.75f, 0}, {2.0f, 0.12f, 0.08f}), kWood);
  b.Box(Place({1.0f, 0.4f, 0}, {2.0f, 0.12f, 0.08f}), kWood);
  return mesh;
}

Mesh Grass() {
  Mesh mesh = Named("Grass");
  MeshBuilder b(mesh);
  const glm::vec3 blades[4] = {{0, 0, 0}, {0.25f, 0, 0.1f}, {-0.2f, 0, 0.15f}, {0.05f, 0, -0.22f}};
  for (int i = 0; i < 4; ++i) {
    const float h = 0.6f + 0.15f * static_cast<float>(i % 3);
    b.Cone(Place(blades[i] + glm::vec3(0, h / 2, 0), {0.22f, h, 0.22f}), 4, i % 2 ? kLeaf : kLeafDark);
  }
  return mesh;
}

Mesh Barrier() {
  // The gate's arm: six units along +x from its hinge at the origin, striped red and white.
  Mesh mesh = Named("Barrier");
  MeshBuilder b(mesh);
  for (int i = 0; i < 6; ++i) {
    b.Box(Place({0.5f + static_cast<float>(i), 0, 0}, {1.0f, 0.25f, 0.25f}),
          i % 2 ? kWhite : glm::vec3(0.86f, 0.16f, 0.14f));
  }
  return mesh;
}

Mesh Conveyor() {
  // A belt one unit long along +z, on legs.
  Mesh mesh = Named("Conveyor");
  MeshBuilder b(mesh);
  b.Box(Place({0, 0.9f, 0}, {1.0f, 0.15f, 1.0f}), glm::vec3(0.2f));
  b.Box(Place({0, 0.8f, 0}, {1.1f, 0.1f, 1.0f}), kSteel);
  for (float x : {-0.45f, 0.45f}) b.Box(Place({x, 0.4f, 0}, {0.1f, 0.8f, 0.1f}), kSteel);
  return mesh;
}

}  // namespace

void AddLowPolyModels(MeshLibrary& library) {
  library.Add(Primitive("Box", &MeshBuilder::Box));
  library.Add(Primitive("Ball", &MeshBuilder::Ball));
  library.Add(RoundPrimitive("Cylinder", &MeshBuilder::Cylinder));
  library.Add(RoundPrimitive("Cone", &MeshBuilder::Cone));
  library.Add(Ground());
  library.Add(Tree("TreeFull", 6, 1.0f));
  library.Add(Tree("TreeHalf", 3, 0.95f));
  library.Add(Tree("TreeEmpty", 0, 0.9f));
  library.Add(Truck());
  library.Add(Car());
  library.Add(Forklift());
  AddPeople(library);
  library.Add(Building());
  library.Add(Crate());
  library.Add(ChocolateBox());
  library.Add(CocoaPod());
  library.Add(Fence());
  library.Add(Grass());
  library.Add(Barrier());
  library.Add(Conveyor());
  library.Add(RoundTree());
  library.Add(PalmTree());
  library.Add(Bush());
  library.Add(FlowerBed());
  library.Add(Shadow());
}

}  // namespace cacao
