#pragma once

namespace cacao {

// Adds the world's movers to the state hash: each tree's state, each farmer's, forklift's
// and truck's state and place.
class WorldHash {
 public:
  static void Register();
};

}  // namespace cacao
