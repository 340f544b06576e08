/*
 * Stores meshes and their boxes in parallel vectors, with a name map giving the index that serves
 * as id; both vectors must change together.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/render/LowPolyModels.h"

namespace cacao {

MeshLibrary MeshLibrary::WithGameModels() {
  MeshLibrary library;
  AddLowPolyModels(library);
  return library;
}

MeshId MeshLibrary::Add(Mesh mesh) {
  ++version_;
  // Taken before the mesh is moved away below. Corners at 0 and 2 give centre 1 and half-size 1.
  const Box box{(mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, (mesh.BoundsMax() - mesh.BoundsMin()) * 0.5f};
  auto found = byName_.find(mesh.name);
  if (found != byName_.end()) {
    meshes_[static_cast<std::size_t>(found->second)] = std::move(mesh);
    boxes_[static_cast<std::size_t>(found->second)] = box;
    return found->second;
  }
  const auto id = static_cast<MeshId>(meshes_.size());
  // The name is copied into the map before the move empties the mesh.
  byName_.emplace(mesh.name, id);
  meshes_.push_back(std::move(mesh));
  boxes_.push_back(box);
  return id;
}

MeshId MeshLibrary::Find(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  return found == byName_.end() ? kNoMesh : found->second;
}

}  // namespace cacao
