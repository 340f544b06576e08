#pragma once
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/serialize/JsonFields.h"

// How scene references and templates appear in component fields: a reference is a path
// string (see SceneBuilder), a template its resource path.
namespace cacao {

template <class T>
struct FieldIO<Ref<T>> {
  static constexpr const char* kExpected = "a path to a scene object";
  static bool Read(const nlohmann::json& j, Ref<T>& v, JsonFields& f) {
    if (!j.is_string()) return false;
    if (!f.refs()) return true;  // nothing to resolve against (plain data)
    Ref<T>* slot = &v;
    std::string path = j.get<std::string>();
    f.refs()->Defer(path, [slot, path](GameObject* go) {
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = Ref<GameObject>(go);
      } else {
        *slot = Ref<T>(go->GetComponent<T>());
        // A reference to the right object of the wrong kind is an authoring slip worth a line.
        if (!*slot) {
          if constexpr (requires { T::kTypeName; }) {
            Log::Error("reference \"", path, "\": ", go->name(), " has no ", T::kTypeName);
          } else {
            Log::Error("reference \"", path, "\": ", go->name(), " has no component of the expected kind");
          }
        }
      }
    });
    return true;
  }
  static void Write(nlohmann::json& j, Ref<T>& v, JsonFields& f) {
    T* target = v.get();
    if (!target || !f.refs()) {
      j = nullptr;
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      j = f.refs()->PathOf(target);
    } else {
      j = f.refs()->PathOf(&target->gameObject());
    }
  }
};

template <>
struct FieldIO<TemplateRef> {
  static constexpr const char* kExpected = "a template path";
  static bool Read(const nlohmann::json& j, TemplateRef& v, JsonFields&) {
    if (!j.is_string()) return false;
    v.path = j.get<std::string>();
    return true;
  }
  static void Write(nlohmann::json& j, TemplateRef& v, JsonFields&) { j = v.path; }
};

}  // namespace cacao
