#include "engine/render/LowPolyModels.h"

#include "engine/render/MeshBuilder.h"

namespace cacao {

namespace {

const glm::vec3 kWhite(1.0f);
const glm::vec3 kTrunk(0.45f, 0.29f, 0.17f);
const glm::vec3 kLeaf(0.24f, 0.58f, 0.25f);
const glm::vec3 kLeafDark(0.18f, 0.47f, 0.21f);
const glm::vec3 kPod(0.93f, 0.55f, 0.16f);
const glm::vec3 kPodRipe(0.80f, 0.34f, 0.12f);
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

// The pods a tree carries; a picked tree keeps fewer of them.
void Pods(MeshBuilder& b, int count) {
  const glm::vec3 spots[6] = {{0.45f, 1.3f, 0.1f}, {-0.4f, 1.6f, 0.25f}, {0.1f, 1.1f, -0.45f},
                              {0.3f, 2.6f, 1.1f},  {-1.0f, 2.4f, -0.4f}, {0.9f, 2.5f, -0.7f}};
  for (int i = 0; i < count; ++i) {
    b.Ball(Place(spots[i], {0.45f, 0.7f, 0.45f}), i % 2 ? kPodRipe : kPod);
  }
}

Mesh Tree(const char* name, int pods, float crown) {
  Mesh mesh = Named(name);
  MeshBuilder b(mesh);
  b.Cylinder(Place({0, 1.0f, 0}, {0.55f, 2.0f, 0.55f}), 6, kTrunk);
  b.Ball(Place({0, 2.9f, 0}, glm::vec3(3.2f * crown)), kLeaf);
  b.Ball(Place({0.9f, 3.4f, 0.5f}, glm::vec3(1.8f * crown)), kLeafDark);
  b.Ball(Place({-0.8f, 3.5f, -0.4f}, glm::vec3(1.7f * crown)), kLeafDark);
  Pods(b, pods);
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
  b.Box(Place({0, 0.75f, 0}, {2.4f, 0.5f, 7.0f}), kTyre);                    // chassis
  b.Box(Place({0, 2.3f, -0.9f}, {2.6f, 2.6f, 5.0f}), kChocolate);             // cargo box
  b.Box(Place({0, 2.3f, -0.9f}, {2.65f, 0.35f, 5.05f}), glm::vec3(0.95f, 0.85f, 0.65f));  // cream band
  b.Box(Place({0, 1.9f, 2.55f}, {2.4f, 1.9f, 1.8f}), glm::vec3(0.85f, 0.22f, 0.18f));     // cab
  b.Box(Place({0, 2.35f, 3.46f}, {2.0f, 0.8f, 0.05f}), kGlass);               // windscreen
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
  b.Box(Place({0, 1.3f, 1.1f}, {1.2f, 2.2f, 0.15f}), kSteel);                           // mast
  for (float x : {-0.4f, 0.4f}) b.Box(Place({x, 0.3f, 1.8f}, {0.18f, 0.08f, 1.4f}), kSteel);  // forks
  Wheels(b, 0.8f, -1.0f, 0.6f, 0.35f);
  return mesh;
}

Mesh Person() {
  Mesh mesh = Named("Person");
  MeshBuilder b(mesh);
  for (float x : {-0.22f, 0.22f}) b.Box(Place({x, 0.45f, 0}, {0.3f, 0.9f, 0.35f}), glm::vec3(0.25f, 0.28f, 0.45f));
  b.Box(Place({0, 1.35f, 0}, {0.85f, 0.95f, 0.5f}), kWhite);  // shirt: the draw colour
  b.Ball(Place({0, 2.05f, 0}, glm::vec3(0.6f)), kSkin);
  b.Cone(Place({0, 2.4f, 0}, {1.0f, 0.3f, 1.0f}), 8, glm::vec3(0.93f, 0.82f, 0.50f));  // straw hat
  return mesh;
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
  MeshBuilder(mesh).Ball(Place({0, 0.35f, 0}, {0.5f, 0.7f, 0.5f}), kPod);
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
  library.Add(Person());
  library.Add(Building());
  library.Add(Crate());
  library.Add(ChocolateBox());
  library.Add(CocoaPod());
  library.Add(Fence());
  library.Add(Grass());
  library.Add(Barrier());
  library.Add(Conveyor());
}

}  // namespace cacao
