// Scene and template JSON through the resource loader and the scene builder, with the
// engine's components (transforms, interface, sound, physics, cameras): the first byte
// says whether the rest is a template (made with Instantiate) or the game scene (loaded by
// the scene manager). A few frames then run the woken objects before they are destroyed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/FuzzAssets.h"

namespace {

cacao::Engine* g_engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  cacao::EngineOptions options;
  options.assetFolder = cacao::fuzz::AssetCopy();
  options.dataFolder = cacao::fuzz::AssetCopy().parent_path() / "data";
  options.headless = true;
  static std::unique_ptr<cacao::Engine> engine = std::make_unique<cacao::Engine>(options);
  g_engine = engine.get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool scene = (data[0] & 1) != 0;
  const std::string_view text = cacao::fuzz::AsText(data + 1, size - 1);
  cacao::World& world = g_engine->world();
  if (scene) {
    cacao::fuzz::WriteAsset("Scenes/Game.json", text);
    g_engine->scenes().LoadSceneNow(1);
    g_engine->StepFrames(2);
    world.DestroySceneObjects();
    cacao::fuzz::RestoreAsset("Scenes/Game.json");
  } else {
    cacao::fuzz::WriteAsset("FBX/Fuzz.json", text);
    if (const cacao::Template* source = cacao::Resources::LoadTemplate("FBX/Fuzz")) {
      cacao::GameObject* copy = world.Instantiate(*source);
      g_engine->StepFrames(2);
      if (copy != nullptr) world.DestroyImmediate(copy);
    }
  }
  g_engine->StepFrames(1);  // the end of the frame reclaims what was destroyed
  return 0;
}
