/*
 * Reads sprite tables from JSON text and serves sprites by "atlas/sprite" name. FindSprite splits
 * the name, Find returns the cached atlas or has Read load it and Parse check it, and Get picks
 * the sprite. A shared store keeps the loaded atlases, the absent names and the sprite names
 * already logged. Bad sprites are skipped one by one with a problem text, while an unreadable
 * table or a missing size rejects the whole atlas.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

// Atlases are held by pointer, so the addresses in byName and in each Sprite stay valid while the
// vector grows. std::less<> lets byName be searched with a string_view.
struct AtlasStore {
  std::vector<std::unique_ptr<SpriteAtlas>> atlases;  // index = id - 1
  std::map<std::string, const SpriteAtlas*, std::less<>> byName;
  std::vector<std::string> reported;
};

AtlasStore& Store() {
  static AtlasStore store;
  return store;
}

// True only the first time a text is seen, so a sprite looked up again and again costs one log
// line.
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
  std::vector<std::string> problems;
  auto atlas = Parse(name, *text, problems, id);
  for (const std::string& problem : problems) Log::Error(problem);
  return atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view name, std::string_view text,
                                                std::vector<std::string>& problems, std::uint16_t id) {
  const std::string where = "sprite atlas UI/Atlas/" + std::string(name);
  JsonText parsed = ParseJsonText(text);
  const nlohmann::json& node = parsed.value;
  if (!parsed.ok()) {
    problems.push_back(where + ": " + parsed.error);
    return nullptr;
  }
  if (!node.is_object() || !node.contains("sprites") || !node["sprites"].is_object()) {
    problems.push_back(where + " is not an atlas table (an object with \"sprites\")");
    return nullptr;
  }
  auto atlas = std::make_unique<SpriteAtlas>();
  atlas->name_ = name;
  atlas->id_ = id;
  // Gives 0 for a member that is missing, not an integer or outside 1 to 16384, so 0 stands for
  // invalid below.
  const auto number = [&](const char* member) {
    const auto it = node.find(member);
    return it != node.end() && it->is_number_integer() && it->get<std::int64_t>() > 0 &&
                   it->get<std::int64_t>() <= 16384
               ? static_cast<int>(it->get<std::int64_t>())
               : 0;
  };
  const auto image = node.find("image");
  atlas->image_ = image != node.end() && image->is_string() ? image->get<std::string>() : "";
  atlas->imageSize_ = {number("width"), number("height")};
  if (atlas->image_.empty()) problems.push_back(where + ": member \"image\" should name the picture");
  // The size divides the texture coordinates below, so an atlas without one is refused; a missing
  // image name is only reported.
  if (atlas->imageSize_.x == 0 || atlas->imageSize_.y == 0) {
    problems.push_back(where + ": members \"width\" and \"height\" should be whole numbers from 1 to 16384");
    return nullptr;
  }
  const glm::vec2 full(atlas->imageSize_);
  // Four numbers, or nothing: a sprite with anything else in its place is left out, by name.
  const auto four = [](const nlohmann::json& entry, const char* member, glm::vec4& out) {
    const auto it = entry.find(member);
    if (it == entry.end() || !it->is_array() || it->size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
      const nlohmann::json& v = (*it)[static_cast<std::size_t>(i)];
      if (!v.is_number() || !(std::fabs(v.get<double>()) <= 16384.0)) return false;
      out[i] = v.get<float>();
    }
    return true;
  };
  for (const auto& [spriteName, entry] : node["sprites"].items()) {
    glm::vec4 r{0.0f}, b{0.0f};
    const bool inside = entry.is_object() && four(entry, "rect", r) && r.x >= 0 && r.y >= 0 && r.z >= 0 && r.w >= 0 &&
                        r.x + r.z <= full.x && r.y + r.w <= full.y;
    // A missing border is allowed and stays zero; a malformed one drops the sprite.
    if (!inside || (entry.contains("border") && !four(entry, "border", b))) {
      problems.push_back(where + ": sprite \"" + spriteName +
                         "\" should have a \"rect\" of four numbers inside the image and a \"border\" of four numbers");
      continue;
    }
    Sprite s;
    s.name = spriteName;
    s.atlas = atlas.get();
    s.size = {r[2], r[3]};
    // Image rows go down; texture coordinates here follow the image (v = row / height).
    s.uvMin = {r[0] / full.x, (r[1] + r[3]) / full.y};
    // A rect of 10, 20, 30, 40 in a 100 x 200 image gives uvMin (0.1, 0.3) and uvMax (0.4, 0.1):
    // uvMin is the sprite's lower-left corner, so its v is the larger.
    s.uvMax = {(r[0] + r[2]) / full.x, r[1] / full.y};
    s.border = b;
    atlas->sprites_.push_back(std::move(s));
  }
  return atlas;
}

const SpriteAtlas* SpriteAtlas::Find(std::string_view name) {
  AtlasStore& store = Store();
  if (auto it = store.byName.find(name); it != store.byName.end()) return it->second;
  // The id is one more than the atlas's index in the store, so it must be taken before the
  // push_back below. A failed read uses up no id: the next atlas gets the same number.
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

// Splits at the first slash: "hud/icons/ok" asks atlas "hud" for sprite "icons/ok". A name without
// a slash finds nothing and is logged like a missing sprite.
const Sprite* SpriteAtlas::FindSprite(std::string_view atlasAndSprite) {
  const std::size_t slash = atlasAndSprite.find('/');
  const SpriteAtlas* atlas = slash == std::string_view::npos ? nullptr : Find(atlasAndSprite.substr(0, slash));
  const Sprite* sprite = atlas ? atlas->Get(atlasAndSprite.substr(slash + 1)) : nullptr;
  if (!sprite && ReportOnce(atlasAndSprite)) Log::Error("sprite not found: ", atlasAndSprite);
  return sprite;
}

}  // namespace cacao
