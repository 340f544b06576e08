#pragma once
#include <memory>

namespace cacao {

// Base of everything that lives in a scene (objects and their components). Its life token
// is what weak references watch: it is dropped the moment the object is destroyed, so a
// `Ref` reads as absent from then on even if the memory is reclaimed later.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool alive() const { return life_ != nullptr; }
  std::weak_ptr<char> lifeToken() const { return life_; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace cacao
