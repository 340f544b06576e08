#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

class Camera;

// Many copies of one small mesh, one at each child of its object, drawn as a single
// instanced draw. The recorded draw (`buffer`) is rebuilt only when the group's box enters
// or leaves the main camera's view or a copy changed; copies can be hidden in groups of
// `count` and grow back to full size over 10 s.
class DrawInstance : public Drawable {
  CACAO_COMPONENT(DrawInstance)

 public:
  glm::vec4 instanceMat{1.0f};  // the colour every copy is drawn with
  std::string instanceMesh;
  std::vector<glm::mat4> matrices;
  std::vector<float> states;
  Bounds bounds;
  std::vector<InstanceData> buffer;  // the recorded draw, run after the opaque objects
  bool isChange = false;
  int count = 2;

  void Fields(JsonFields& f) override;
  bool Hidden(int index);
  void Release();
  static bool IsVisible(const Bounds& box, const Camera& camera);
  bool isShow() const { return isShow_; }
  bool attached() const { return attached_; }

  void Draw(RenderFrame& frame, const Camera& camera) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void BuildMatrixAndBlock();
  void Placement(int index);
  void RecordDraw();
  void Clear();

  bool isShow_ = false;
  bool attached_ = false;
  MeshId mesh_ = kNoMesh;
};

}  // namespace cacao
