#pragma once
#include <string>
#include <vector>

namespace cacao {

// Whether every template the game will build is there and reads: those the scenes of the
// build list name (and the templates they name in turn, at any depth), and those the code
// loads by path. A template that is missing would otherwise show only as a part of the world
// that never appears (no farmers at all). Run at start, before the save opens, and by
// `cacaoworks --check-assets`; each message names the resource path and who wants it.
class AssetCheck {
 public:
  static std::vector<std::string> Run();
};

}  // namespace cacao
