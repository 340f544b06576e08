// The interface atlas table: any text read as the atlas the interface draws from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(cacao::fuzz::AsText(data, size));
  std::unique_ptr<cacao::SpriteAtlas> atlas = cacao::SpriteAtlas::FromText("Fuzz", text, 1);
  if (!atlas) return 0;
  for (const cacao::Sprite& sprite : atlas->sprites()) atlas->Get(sprite.name);
  return 0;
}
