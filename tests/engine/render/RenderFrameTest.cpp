/*
 * Covers the way from named models to counted draws. A MeshLibrary turns names into ids, a
 * RenderFrame collects draws that refer to those ids, and a NullRenderer goes through the frame
 * and counts what it would have drawn. A frame is filled first and closed with Finish, which sorts
 * loose draws into groups; Clear readies the same object for another round. The remaining tests
 * check the geometry itself: where models stand, which way facets point and that indices stay in
 * range.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"

namespace cacao {
namespace {

TEST(MeshLibrary, HoldsEveryModelTheWorldNames) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  for (const char* name :
       {"Box",       "Cylinder", "Cone",     "Ball",      "Ground",     "TreeFull",     "TreeHalf",    "TreeEmpty",
        "Truck",     "Forklift", "Person",   "Building",  "Crate",      "ChocolateBox", "CocoaPod",    "Fence",
        "Grass",     "Barrier",  "Conveyor", "Car",       "PersonWalk", "PersonStride", "PersonCarry", "PersonReach",
        "RoundTree", "PalmTree", "Bush",     "FlowerBed", "Shadow"}) {
    const MeshId id = library.Find(name);
    ASSERT_NE(id, kNoMesh) << name;
    const Mesh& mesh = library.Get(id);
    EXPECT_GT(mesh.TriangleCount(), 0u) << name;
    EXPECT_EQ(mesh.positions.size(), mesh.normals.size()) << name;
    EXPECT_EQ(mesh.positions.size(), mesh.colours.size()) << name;
    // ASSERT rather than EXPECT, so a broken mesh stops at its first bad index instead of printing
    // one failure per index.
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size()) << name;
  }
  EXPECT_EQ(library.Find("Windmill"), kNoMesh);
}

TEST(MeshLibrary, ModelsStandOnTheGroundAndPickedTreesCarryFewerPods) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  for (const char* name : {"TreeFull", "Truck", "Forklift", "Person", "PersonWalk", "PersonStride", "PersonCarry",
                           "Building", "Crate", "RoundTree", "PalmTree", "Bush", "FlowerBed"}) {
    // Models have their origin at the base, so placing one at ground height neither sinks nor
    // lifts it; 0.02 leaves room for rounding and tiny offsets.
    EXPECT_NEAR(library.Get(library.Find(name)).BoundsMin().y, 0.0f, 0.02f) << name;
  }
  const auto triangles = [&](const char* name) { return library.Get(library.Find(name)).TriangleCount(); };
  // Both comparisons are strict, so the three picking stages must differ in geometry and not just
  // in name.
  EXPECT_GT(triangles("TreeFull"), triangles("TreeHalf"));
  EXPECT_GT(triangles("TreeHalf"), triangles("TreeEmpty"));
  // A truck is longer than it is wide and faces +z with its cab.
  const Mesh& truck = library.Get(library.Find("Truck"));
  EXPECT_GT(truck.BoundsMax().z - truck.BoundsMin().z, 2 * (truck.BoundsMax().x - truck.BoundsMin().x));
}

TEST(MeshLibrary, ReplacingANameKeepsItsIdAndBumpsTheVersion) {
  MeshLibrary library;
  Mesh a;
  a.name = "Thing";
  const MeshId id = library.Add(a);
  // Read after the first Add, so the later comparison sees only the change made by the
  // replacement.
  const auto version = library.version();
  Mesh b;
  b.name = "Thing";
  MeshBuilder(b).Box(glm::mat4(1.0f), glm::vec3(1));
  // The name decides the id, so an id stored before the replacement now reaches the new shape
  // through Get: the empty mesh has become a box of 6 faces with 2 triangles each, 12 in all.
  EXPECT_EQ(library.Add(b), id);
  EXPECT_GT(library.version(), version);
  EXPECT_EQ(library.Get(id).TriangleCount(), 12u);
}

TEST(MeshBuilder, FacetsFaceOutward) {
  Mesh mesh;
  MeshBuilder builder(mesh);
  builder.Box(Place({0, 0, 0}, {2, 1, 3}), glm::vec3(1));
  builder.Ball(Place({5, 0, 0}, glm::vec3(2)), glm::vec3(1));
  builder.Cylinder(Place({-5, 0, 0}, {1, 2, 1}), 7, glm::vec3(1));
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // Finds which shape a vertex belongs to from its x alone. The shapes sit at -5, 0 and 5, so
    // the borders lie halfway at -2.5 and 2.5: a vertex at x = 4.2 is measured from 5. Moving a
    // shape or making it wider means changing these numbers too.
    const float cx = mesh.positions[i].x > 2.5f ? 5.0f : mesh.positions[i].x < -2.5f ? -5.0f : 0.0f;
    const glm::vec3 outward = mesh.positions[i] - glm::vec3(cx, 0, 0);
    // For a convex shape with its centre inside, an outward normal makes a positive dot product
    // with the line from the centre to the vertex; a facet wound the wrong way gives a negative
    // one.
    EXPECT_GT(glm::dot(mesh.normals[i], outward), 0.0f) << "vertex " << i;
  }
}

TEST(RenderFrame, SingleDrawsGroupByMeshInOrderAddedAndGroupsStay) {
  RenderFrame frame;
  const glm::mat4 at1 = glm::translate(glm::mat4(1), glm::vec3(1, 0, 0));
  const glm::mat4 at2 = glm::translate(glm::mat4(1), glm::vec3(2, 0, 0));
  frame.AddMesh(3, at1, {1, 0, 0, 1});
  frame.AddMesh(1, at1, {0, 1, 0, 1});
  frame.AddMesh(3, at2, {0, 0, 1, 1});
  frame.BeginGroup(7);
  frame.AddInstance(at2, {1, 1, 1, 1});
  frame.Finish();
  frame.Finish();  // a second call changes nothing
  ASSERT_EQ(frame.groups().size(), 3u);
  // The explicit group for mesh 7 comes first although it was added last. The loose draws were
  // added as 3, 1, 3 and follow in order of mesh id, 1 and then 3, with both draws of mesh 3 in
  // one group.
  EXPECT_EQ(frame.groups()[0].mesh, 7);
  EXPECT_EQ(frame.groups()[1].mesh, 1);
  EXPECT_EQ(frame.groups()[2].mesh, 3);
  EXPECT_EQ(frame.groups()[2].count, 2u);
  const InstanceData& first = frame.instances()[frame.groups()[2].first];
  EXPECT_EQ(first.colour, glm::vec4(1, 0, 0, 1)) << "the first draw of a mesh stays first";
  EXPECT_EQ(frame.instances().size(), 4u);

  RenderFrame unbatched;
  // With batching off each AddMesh keeps a group of its own, even for two draws of the same mesh
  // in a row.
  unbatched.batchMeshDraws = false;
  unbatched.AddMesh(3, at1, {1, 0, 0, 1});
  unbatched.AddMesh(3, at2, {1, 0, 0, 1});
  unbatched.Finish();
  EXPECT_EQ(unbatched.groups().size(), 2u);
}

// An instance belongs to the group opened by BeginGroup, so without one it is dropped. World and
// overlay texts are separate lists, but both hold a start and a length that the same Text call
// turns back into characters.
TEST(RenderFrame, InstanceWithoutAGroupIsIgnoredAndTextsKeepTheirCharacters) {
  RenderFrame frame;
  frame.AddInstance(glm::mat4(1), {1, 1, 1, 1});
  EXPECT_TRUE(frame.instances().empty());
  frame.AddWorldText("+150", {0, 7, 0}, 20, {1, 1, 0, 1});
  frame.AddOverlayText("37/500", {10, 10}, 18, {1, 1, 1, 1});
  ASSERT_EQ(frame.texts().size(), 1u);
  EXPECT_EQ(frame.Text(frame.texts()[0].first, frame.texts()[0].length), "+150");
  EXPECT_EQ(frame.Text(frame.overlay()[0].first, frame.overlay()[0].length), "37/500");
}

TEST(NullRenderer, CountsDrawCallsInstancesAndTriangles) {
  MeshLibrary library = MeshLibrary::WithGameModels();
  RenderFrame frame;
  frame.meshes = &library;
  const MeshId box = library.Find("Box");
  for (int i = 0; i < 5; ++i) frame.AddMesh(box, glm::mat4(1), {1, 1, 1, 1});
  frame.AddMesh(kNoMesh, glm::mat4(1), {1, 1, 1, 1});  // an unknown mesh draws nothing
  frame.AddParticle({0, 0, 0}, 1, {1, 1, 1, 1});
  frame.AddOverlayQuad({0, 0, 10, 10}, {1, 1, 1, 1});
  NullRenderer renderer;
  renderer.DrawFrame(frame);
  // Three calls: the five boxes as one batch, the particles and the overlay. The frame was not
  // finished here, yet the boxes still count as one call. Only meshes count as instances and
  // triangles, hence 5 and 5 * 12 = 60.
  EXPECT_EQ(renderer.stats().drawCalls, 3u);
  EXPECT_EQ(renderer.stats().instances, 5u);
  EXPECT_EQ(renderer.stats().triangles, 60u);
  EXPECT_EQ(renderer.stats().overlayItems, 1u);
  Picture image;
  std::string error;
  EXPECT_FALSE(renderer.Capture(frame, true, image, error)) << "no pixels may pass as a picture";
  EXPECT_FALSE(error.empty());
}

TEST(RenderFrame, WarmFrameReusesItsStorage) {
  RenderFrame frame;
  // Both rounds do the same work, so the second needs no more room than the first; a Clear that
  // gave its memory back would show as a changed pointer.
  auto fill = [&] {
    frame.Clear();
    for (int i = 0; i < 100; ++i) frame.AddMesh(i % 4, glm::mat4(1), {1, 1, 1, 1});
    frame.AddWorldText("label", {0, 0, 0}, 10, {1, 1, 1, 1});
    frame.Finish();
  };
  fill();
  const InstanceData* storage = frame.instances().data();
  fill();
  EXPECT_EQ(frame.instances().data(), storage);
  // i % 4 spreads the 100 draws over ids 0 to 3, 25 in each group; leftovers from the first round
  // would not change this number, but new ids would.
  EXPECT_EQ(frame.groups().size(), 4u);
}

}  // namespace
}  // namespace cacao
