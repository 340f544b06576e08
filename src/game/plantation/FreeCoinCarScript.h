#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

// The free-coin car: a special visitor that drives in along its own road every
// ADCoins_CDTime seconds and waits with an offer of coins. While it waits (`isFree`) a tap
// on it, or on the main page's free-coin button, opens the free-coin page; taken or
// declined, the car pauses 2 s and drives out, and only once it has left does the next
// cycle start. It answers its own taps on the press, through the "FreeCoin" layer, not
// through the camera rig's tap detection. During the tutorial it comes at once and takes
// taps only from the tutorial's free-coin step on.
class FreeCoinCarScript : public MonoSingleton<FreeCoinCarScript> {
  CACAO_COMPONENT(FreeCoinCarScript)

 public:
  static constexpr int kWayInPoints = 5;
  static constexpr int kWayOutPoints = 8;

  Ref<GameObject> pathPoint;  // its groups "WayIn" and "WayOut"
  bool isFree = false;
  std::array<glm::vec3, kWayInPoints> path{};
  std::array<glm::vec3, kWayOutPoints> backPath{};
  Ref<GameObject> Par_1;  // shown while the car offers coins

  void Fields(JsonFields& f) override;

  // Drive in; the offer stands once the car has arrived.
  void MoveBegin();
  // The offer was declined: the car leaves.
  void MoveBack();
  // The offer was taken (the amount is not used): reported, then the car leaves.
  void MoveBack(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  template <std::size_t N>
  Tween Drive(const std::array<glm::vec3, N>& points);
  void ReadPath();
  void ShowOffer();
  void CheckTap();

  Tween drive_;
};

}  // namespace cacao
