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
  auto found = byName_.find(mesh.name);
  if (found != byName_.end()) {
    meshes_[static_cast<std::size_t>(found->second)] = std::move(mesh);
    return found->second;
  }
  const auto id = static_cast<MeshId>(meshes_.size());
  byName_.emplace(mesh.name, id);
  meshes_.push_back(std::move(mesh));
  return id;
}

MeshId MeshLibrary::Find(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  return found == byName_.end() ? kNoMesh : found->second;
}

}  // namespace cacao
