#pragma once
#include <glm/glm.hpp>
#include <string_view>

namespace cacao {

class Transform;

// The coins (or diamonds) that fly from a reward to the counter at the top of the screen.
// Positions are world points of the interface; their depth is dropped. The spread is in
// interface-camera units (0.5 of them is 96 units of the reference screen). At most 20 fly
// however large the reward: each scatters a little around the start, waits the longer the
// further it scattered, flies to the counter and goes back to its pool. The flights run on
// real time, so a paused game (a video showing) does not hold them in the air.
class CollectEffect {
 public:
  static constexpr int kMostCoins = 20;
  static constexpr const char* kCoinTemplate = "Effect/gold";
  static constexpr const char* kDiamondTemplate = "Effect/diam";
  static constexpr const char* kCoinSound = "Audio/ui_cash_claim";

  // Coins to the main page's coin counter, over everything on "/Canvas", with one sound.
  static void CollectCoin(const glm::vec3& startPos, int num);
  // Diamonds between two points on "/Canvas/FlyCoinCanvas", silently.
  static void CollectDiam(const glm::vec3& startPos, const glm::vec3& endPos, int num);
  // The flight itself: `num` copies (at most 20) of the template at `templatePath` under
  // `parent`.
  static void FlyToTop(const glm::vec3& startPos, const glm::vec3& endPos, int num, std::string_view templatePath,
                       Transform& parent);

  // The spread of a flight of n coins, the seconds coin i flies, and how long a coin that
  // scattered `distance` from the start waits before it flies.
  static float Spread(int n);
  static float FlightSeconds(float spread, int i);
  static float WaitSeconds(float distance);
};

}  // namespace cacao
