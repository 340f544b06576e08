#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace cacao {

class GameObject;

// Place, turn and size of a scene object, relative to its parent, and the hierarchy itself
// (children in sibling order). The world is left-handed as seen on screen: x to the right,
// y up, z away from the viewer; Euler angles are degrees applied z, then x, then y.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // An interface rectangle (the interface asks this of every node it walks, every frame).
  virtual bool isRect() const { return false; }

  // Local placement.
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Moved();
    LocalPositionSet();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Moved();
  }
  glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = QuatFromEuler(degrees);
    Moved();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Moved();
  }

  // World placement.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  glm::vec3 lossyScale() const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Turns so that forward points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Counts the moves of this transform and its ancestors: whoever keeps figures in this
  // transform's space can tell they still hold.
  std::uint32_t moveCount() const { return moveCount_; }

  glm::mat4 localMatrix() const;
  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world placement when `worldPositionStays`, else the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Whether the order of this transform's children matters (it does unless told otherwise).
  // A shelf of thousands of idle copies lets a child leave in constant time: the last child
  // takes its place instead of every later one moving up.
  bool keepsChildOrder() const { return keepsChildOrder_; }
  void SetKeepsChildOrder(bool keep);
  // A child by name, or a path of names ("Heap/Box3"); inactive children included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform* root();

  static glm::quat QuatFromEuler(const glm::vec3& degrees);
  static glm::vec3 EulerFromQuat(const glm::quat& q);

 protected:
  // Interface rectangles keep their anchored position in step with moves made by code.
  virtual void LocalPositionSet() {}

 private:
  friend class World;
  // This transform or an ancestor changed: the world matrices below here are stale.
  void Moved();
  glm::mat4 ComposeWorld() const;
  // Appends `child` (already re-parented here) to the children.
  void AddChild(Transform& child);
  // Takes `child` out of the children: in order, or by its slot on a shelf.
  void RemoveChild(Transform& child);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::size_t slotInParent_ = 0;  // its index among its parent's children, kept on a shelf
  bool keepsChildOrder_ = true;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // Items moving every frame ask for their parent's world placement again and again: it is
  // kept until something on the way to the root moves.
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};
  std::uint32_t moveCount_ = 0;
  mutable bool worldFresh_ = false;
  mutable bool inverseFresh_ = false;
};

}  // namespace cacao
