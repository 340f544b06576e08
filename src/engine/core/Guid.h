#pragma once
#include <string>

#include "engine/core/Random.h"

namespace cacao {

// Random 128-bit identifiers in their standard 36-character text form
// ("3f2a9c1e-07b4-4d6e-9a10-5c2e8b7f4d01", version 4). Drawn from a given stream so a seeded
// run makes the same ids.
class Guid {
 public:
  static std::string NewText(RandomStream& random);
};

}  // namespace cacao
