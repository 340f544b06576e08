/*
 * Derives world placement from the stored local position, rotation and scale, and keeps each
 * parent's list of children. World matrices are composed on demand and cached until Moved marks
 * the whole subtree stale, so every change to a local value has to be followed by Moved. Setters
 * that take world values convert them through the parent first. Changes of parent go to World,
 * which also holds the list of roots.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cacao {

glm::quat Transform::QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // EulerFromQuat takes apart exactly this product, so the two must change together.
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&m](int row, int col) { return m[col][row]; };
  // Row 1, column 2 of R holds -sin x. Rounding can push it just past 1, where asin would give
  // NaN, hence the clamp.
  const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  // Both arguments of each atan2 below carry a factor cos x, which is too near zero to divide out
  // when this test fails.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: the turn about z folds into y.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  // Brings an angle into 0 to 360: -90 becomes 270, while -0.00005 would land at about 359.99995
  // and is snapped to 0.
  auto wrap = [](float radians) {
    float d = glm::degrees(radians);
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9999f) d = 0.0f;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

// Composed from this transform up to the root, in that order, so the figures are the same
// whether they come fresh or from the cache.
glm::mat4 Transform::ComposeWorld() const {
  glm::mat4 m = localMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (!worldFresh_) {
    world_ = ComposeWorld();
    worldFresh_ = true;
  }
  return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  if (!inverseFresh_) {
    worldInverse_ = glm::inverse(localToWorldMatrix());
    inverseFresh_ = true;
  }
  return worldInverse_;
}

void Transform::Moved() {
  ++moveCount_;
  worldFresh_ = false;
  inverseFresh_ = false;
  // Goes on into children that are already stale, because their moveCount must rise with each move
  // as well.
  for (Transform* child : children_) child->Moved();
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
  if (!parent_) {
    localPosition_ = world;
  } else {
    localPosition_ = glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f));
  }
  Moved();
  // Comes after Moved, so an override of the hook never reads matrices from before the move.
  LocalPositionSet();
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(const glm::quat& world) {
  const glm::quat n = glm::normalize(world);
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
  Moved();
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports 2 on x.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // A target closer than about 1e-6 gives no usable direction, so the present rotation stays.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // With dir along up the cross product below would vanish. Looking along (0, 1, 0) with the
  // default up, z steps in and right becomes (-1, 0, 0).
  if (std::fabs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Forward is +z: build the basis directly (right = up x forward in this left-handed view).
  const glm::vec3 right = glm::normalize(glm::cross(up, dir));
  const glm::vec3 newUp = glm::cross(dir, right);
  SetRotation(glm::quat_cast(glm::mat3(right, newUp, dir)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  owner_->world().Reparent(*this, newParent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& siblings = parent_ ? parent_->children_ : owner_->world().RootsOf(*owner_);
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = parent_ ? parent_->children_ : owner_->world().MutableRootsOf(*owner_);
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  // The index counts places after the removal: moving A to 2 in A, B, C, D gives B, C, A, D. Too
  // large an index means last, a negative one first.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  if (parent_) parent_->SetKeepsChildOrder(parent_->keepsChildOrder_);  // renumbers a shelf
}

void Transform::SetKeepsChildOrder(bool keep) {
  keepsChildOrder_ = keep;
  // Ordered removals leave later slots out of date, so they are renumbered before a shelf relies
  // on them.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slotInParent_ = i;
}

void Transform::AddChild(Transform& child) {
  child.slotInParent_ = children_.size();
  children_.push_back(&child);
}

void Transform::RemoveChild(Transform& child) {
  const std::size_t slot = child.slotInParent_;
  // The slot is trusted only if it really holds this child; otherwise the search below finds it.
  // Taking B from A, B, C, D leaves A, D, C.
  if (!keepsChildOrder_ && slot < children_.size() && children_[slot] == &child) {
    children_[slot] = children_.back();
    children_[slot]->slotInParent_ = slot;
    children_.pop_back();
    return;
  }
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it != children_.end()) children_.erase(it);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/A" and "A//B" still start from this transform, and an empty
    // path returns the transform itself.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!at->parent_) return nullptr;
      at = at->parent_;
      continue;
    }
    const Transform* next = nullptr;
    // The first child of that name is taken for good: "A/B" fails if the first A has no B, even
    // when a second A has one.
    for (const Transform* child : at->children_) {
      if (child->owner_->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    // A transform counts as its own child here, which is how World::Reparent also refuses to put
    // an object under itself.
    if (t == &other) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace cacao
