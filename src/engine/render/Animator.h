#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

// One named state of an Animator: how it is entered (a trigger, or a bool parameter
// reaching a value), how long it lasts before it hands over to `next`, and the pose it
// gives its part (local position, Euler angles and scale, and the models it shows).
struct AnimatorState {
  std::string name;
  std::string trigger;    // entered when this trigger is set (from any state)
  std::string boolParam;  // or entered when this bool becomes `boolValue`
  bool boolValue = true;
  float length = 0.0f;  // seconds; 0 stays until something else happens
  std::string next;     // the state after `length`; empty: the first state
  bool hasPose = false;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};
  // The part's models in this state, shown in turn for `frameTime` seconds each (a walk's
  // two strides); one model is a still pose (arms round a load); none keeps the model.
  std::vector<std::string> meshes;
  float frameTime = 0.3f;
  void Fields(JsonFields& f) {
    f("name", name)("trigger", trigger)("boolParam", boolParam)("boolValue", boolValue)("length", length)("next", next)(
        "hasPose", hasPose)("position", position)("rotation", rotation)("scale", scale)("meshes", meshes)("frameTime",
                                                                                                          frameTime);
  }
};

// The game's animation state machines, reduced to what the world uses: bool and trigger
// parameters and named states that pick a pose for one part of the object (a porter's
// arms, a truck's tailgate). The first state is where it starts and where a finished
// state returns. A trigger stays set until a state takes it or it is reset, as players of
// the original state machines expect. Parameters are kept in small reused lists, so a warm
// animator allocates nothing per frame.
class Animator : public Component {
  CACAO_COMPONENT(Animator)
 public:
  std::vector<AnimatorState> states;
  std::string part;  // the child path the poses move; empty: this object

  void Fields(JsonFields& f) override;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Enters the named state at once (an unknown name is ignored and logged).
  void Play(std::string_view stateName);

  std::string_view currentState() const;
  bool IsTriggerSet(std::string_view name) const;
  // How many times a trigger was set since the animator was made (for tests and reports).
  int TimesSet(std::string_view name) const;
  int TimesEntered(std::string_view stateName) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Param {
    std::string name;
    bool value = false;
    bool isTrigger = false;
    int timesSet = 0;
  };
  Param& ParamOf(std::string_view name, bool isTrigger);
  const Param* FindParam(std::string_view name) const;
  int IndexOf(std::string_view stateName) const;
  void Enter(int index);
  void TakeTransitions();
  void ShowModel(const AnimatorState& s);
  Transform* Part();

  std::vector<Param> params_;
  std::vector<int> entered_;
  int current_ = -1;
  float inState_ = 0.0f;
  std::size_t shownModel_ = 0;
};

}  // namespace cacao
