#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace cacao {
namespace {

struct AtlasStore {
  std::vector<std::unique_ptr<SpriteAtlas>> atlases;  // index = id - 1
  std::map<std::string, const SpriteAtlas*, std::less<>> byName;
  std::vector<std::string> reported;
};

AtlasStore& Store() {
  static AtlasStore store;
  return store;
}

bool ReportOnce(std::string_view what) {
  auto& reported = Store().reported;
  if (std::find(reported.begin(), reported.end(), what) != reported.end()) return false;
  reported.emplace_back(what);
  return true;
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Read(std::string_view name, std::uint16_t id) {
  std::optional<std::string> text = Resources::LoadText("UI/Atlas/" + std::string(name));
  if (!text) return nullptr;
  return FromText(name, *text, id);
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromText(std::string_view name, const std::string& text, std::uint16_t id) {
  nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
  if (!node.is_object() || !node["sprites"].is_object()) {
    Log::Error("sprite atlas UI/Atlas/", name, " is not an atlas table");
    return nullptr;
  }
  auto atlas = std::make_unique<SpriteAtlas>();
  atlas->name_ = name;
  atlas->id_ = id;
  atlas->image_ = node.value("image", "");
  atlas->imageSize_ = {node.value("width", 1), node.value("height", 1)};
  const glm::vec2 full(atlas->imageSize_);
  for (const auto& [spriteName, entry] : node["sprites"].items()) {
    const auto r = entry.value("rect", std::vector<float>{0, 0, 0, 0});
    const auto b = entry.value("border", std::vector<float>{0, 0, 0, 0});
    if (r.size() < 4 || b.size() < 4) continue;
    Sprite s;
    s.name = spriteName;
    s.atlas = atlas.get();
    s.size = {r[2], r[3]};
    // Image rows go down; texture coordinates here follow the image (v = row / height).
    s.uvMin = {r[0] / full.x, (r[1] + r[3]) / full.y};
    s.uvMax = {(r[0] + r[2]) / full.x, r[1] / full.y};
    s.border = {b[0], b[1], b[2], b[3]};
    atlas->sprites_.push_back(std::move(s));
  }
  return atlas;
}

const SpriteAtlas* SpriteAtlas::Find(std::string_view name) {
  AtlasStore& store = Store();
  if (auto it = store.byName.find(name); it != store.byName.end()) return it->second;
  auto atlas = Read(name, static_cast<std::uint16_t>(store.atlases.size() + 1));
  const SpriteAtlas* found = atlas.get();
  if (atlas) store.atlases.push_back(std::move(atlas));
  store.byName.emplace(std::string(name), found);  // a missing atlas is remembered as absent
  return found;
}

const SpriteAtlas* SpriteAtlas::ById(std::uint16_t id) {
  AtlasStore& store = Store();
  return (id >= 1 && id <= store.atlases.size()) ? store.atlases[id - 1].get() : nullptr;
}

const Sprite* SpriteAtlas::Get(std::string_view sprite) const {
  for (const Sprite& s : sprites_) {
    if (s.name == sprite) return &s;
  }
  return nullptr;
}

const Sprite* SpriteAtlas::FindSprite(std::string_view atlasAndSprite) {
  const std::size_t slash = atlasAndSprite.find('/');
  const SpriteAtlas* atlas = slash == std::string_view::npos ? nullptr : Find(atlasAndSprite.substr(0, slash));
  const Sprite* sprite = atlas ? atlas->Get(atlasAndSprite.substr(slash + 1)) : nullptr;
  if (!sprite && ReportOnce(atlasAndSprite)) Log::Error("sprite not found: ", atlasAndSprite);
  return sprite;
}

}  // namespace cacao
