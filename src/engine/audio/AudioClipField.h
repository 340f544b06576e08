#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

// Clips in authored fields are resource paths ("Audio/ui_click"). A copy of a live object
// shares the very clip of the original (also one made in memory, which has no path): it is
// written as {"resource": path, "live": id} and found again among the clips written so.
namespace detail {
inline std::map<std::uint64_t, std::weak_ptr<AudioClip>>& WrittenClips() {
  static std::map<std::uint64_t, std::weak_ptr<AudioClip>> clips;
  return clips;
}
}  // namespace detail

template <>
struct FieldIO<std::shared_ptr<AudioClip>> {
  static constexpr const char* kExpected = "a sound resource path";
  static bool Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& v, JsonFields&) {
    if (j.is_string()) {
      v = AudioClipLoader::Load(j.get<std::string>());  // a missing sound leaves the field empty
      return true;
    }
    if (!j.is_object()) return false;
    v = nullptr;
    if (auto live = j.find("live"); live != j.end() && live->is_number_unsigned()) {
      auto found = detail::WrittenClips().find(live->get<std::uint64_t>());
      if (found != detail::WrittenClips().end()) v = found->second.lock();
    }
    if (auto resource = j.find("resource"); !v && resource != j.end() && resource->is_string()) {
      v = AudioClipLoader::Load(resource->get<std::string>());
    }
    return true;
  }
  static void Write(nlohmann::json& j, std::shared_ptr<AudioClip>& v, JsonFields&) {
    if (!v) {
      j = nullptr;
      return;
    }
    std::erase_if(detail::WrittenClips(), [](const auto& item) { return item.second.expired(); });
    detail::WrittenClips()[v->id()] = v;
    j = {{"resource", v->resourcePath()}, {"live", v->id()}};
  }
};

}  // namespace cacao
