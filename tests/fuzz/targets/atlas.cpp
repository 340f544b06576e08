// The interface atlas table: any text read as the atlas the interface draws from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/SpriteAtlas.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> problems;
  std::unique_ptr<cacao::SpriteAtlas> atlas =
      cacao::SpriteAtlas::Parse("Fuzz", cacao::fuzz::AsText(data, size), problems, 1);
  if (!atlas) {
    if (problems.empty()) std::abort();  // a refused table always says why
    return 0;
  }
  for (const cacao::Sprite& sprite : atlas->sprites()) atlas->Get(sprite.name);
  return 0;
}
