#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace cacao {

using MeshId = std::int32_t;
inline constexpr MeshId kNoMesh = -1;

// The meshes a renderer can draw, by name and by id. Ids are indices and stay valid for
// the library's life; a backend uploads each mesh once and keys its copy by the id.
class MeshLibrary {
 public:
  // The library with every model of the game's world (see LowPolyModels).
  static MeshLibrary WithGameModels();

  // Adds (or replaces, keeping the id) a mesh under its name.
  MeshId Add(Mesh mesh);
  // kNoMesh when no mesh has that name.
  MeshId Find(std::string_view name) const;
  const Mesh& Get(MeshId id) const { return meshes_.at(static_cast<std::size_t>(id)); }
  // The mesh's local box, kept when it was added (culling asks for it every frame).
  glm::vec3 LocalCentre(MeshId id) const { return boxes_.at(static_cast<std::size_t>(id)).centre; }
  glm::vec3 LocalExtents(MeshId id) const { return boxes_.at(static_cast<std::size_t>(id)).extents; }
  bool Has(MeshId id) const { return id >= 0 && static_cast<std::size_t>(id) < meshes_.size(); }
  std::size_t size() const { return meshes_.size(); }
  // Grows whenever a mesh is added or replaced, so a backend knows to upload again.
  std::uint32_t version() const { return version_; }

 private:
  struct Box {
    glm::vec3 centre, extents;
  };
  std::vector<Mesh> meshes_;
  std::vector<Box> boxes_;
  std::unordered_map<std::string, MeshId> byName_;
  std::uint32_t version_ = 0;
};

}  // namespace cacao
