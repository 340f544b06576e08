/*
 * Teaches the JSON field system to read and write enumerations and references to interface
 * rectangles, through specialisations of FieldIO. The enumeration macro ties a list of names to a
 * type and leaves the reading to ReadEnumField; RectRef stores an object reference and finds its
 * rectangle on demand.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFields.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

// Interface enumerations read from templates by name ("MiddleCenter") or by number.
template <class E, std::size_t N>
bool ReadEnumField(const nlohmann::json& j, E& v, const std::array<const char*, N>& names) {
  // For nine names, 4 picks the fifth and 9 is refused. A number written as 4.0 is not an integer
  // and fails as well. On failure v keeps its old value.
  if (j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    if (n < 0 || n >= static_cast<std::int64_t>(N)) return false;
    v = static_cast<E>(n);
    return true;
  }
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  for (std::size_t i = 0; i < N; ++i) {
    // Matches the exact spelling, including case. The index becomes the value, so the names must
    // follow the enumerators in order, which must count up from 0 without gaps.
    if (s == names[i]) {
      v = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

// Write stores the name even if the value was read as a number. It indexes kNames directly, so the
// value must be one of the named ones.
#define CACAO_ENUM_FIELD(Enum, ...)                                                                               \
  template <>                                                                                                     \
  struct FieldIO<Enum, void> {                                                                                    \
    static constexpr const char* kExpected = "one of the names of " #Enum;                                        \
    static constexpr std::array kNames{__VA_ARGS__};                                                              \
    static bool Read(const nlohmann::json& j, Enum& v, JsonFields&) { return ReadEnumField(j, v, kNames); }       \
    static void Write(nlohmann::json& j, const Enum& v, JsonFields&) { j = kNames[static_cast<std::size_t>(v)]; } \
  };

// A component field that names an interface rectangle: the object's path in the template,
// read as that object's RectTransform.
struct RectRef {
  Ref<GameObject> object;
  // Looked up at each call and not cached; an empty reference gives null. Test the RectRef before
  // using the arrow operator, which does not check.
  RectTransform* get() const { return object ? object->rectTransform<RectTransform>() : nullptr; }
  RectTransform* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
};

template <>
struct FieldIO<RectRef, void> {
  static constexpr const char* kExpected = "a path to an interface object";
  // Stored exactly like a plain object reference, so a field can change between the two types
  // without changing its data.
  static bool Read(const nlohmann::json& j, RectRef& v, JsonFields& f) {
    return FieldIO<Ref<GameObject>>::Read(j, v.object, f);
  }
  static void Write(nlohmann::json& j, RectRef& v, JsonFields& f) { FieldIO<Ref<GameObject>>::Write(j, v.object, f); }
};

}  // namespace cacao
