#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serialize/JsonText.h"

namespace cacao {

class GameObject;

// Scene references met while reading (resolved once the whole tree exists) and written
// while saving a clone. Implemented by the scene builder; tables never need it.
class RefContext {
 public:
  virtual ~RefContext() = default;
  // Reading: remember to look `path` up from `origin` later and hand the result to `assign`.
  virtual void Defer(std::string path, std::function<void(GameObject*)> assign) = 0;
  // Writing: the text that names `target` so that a rebuilt copy finds it again.
  virtual std::string PathOf(const GameObject* target) const = 0;
};

class JsonFields;

// How one field type is read from and written to JSON. Scene references specialise this
// next to the scene classes.
template <class T, class Enable = void>
struct FieldIO;

// Fills an object's fields from a JSON object by exact member name, or writes them out.
// Members the object does not declare are ignored; a missing member keeps the field's
// default; a member of the wrong kind (or a number the field cannot hold) keeps the
// default and is noted in `problems()`, named by its path ("rows[2].Cost").
//
//   void ValueVO::Fields(JsonFields& f) { f("Cost", Cost)("Level", Level)("Name", Name); }
class JsonFields {
 public:
  static JsonFields Reader(const nlohmann::json& node, RefContext* refs = nullptr);
  static JsonFields Writer(nlohmann::json& node, RefContext* refs = nullptr);

  bool reading() const { return read_ != nullptr; }
  RefContext* refs() const { return refs_; }

  template <class T>
  JsonFields& operator()(const char* name, T& value) {
    if (read_) {
      if (!read_->is_object()) return *this;
      auto it = read_->find(name);
      if (it == read_->end() || it->is_null()) return *this;
      at_ = name;
      if (!FieldIO<T>::Read(*it, value, *this)) Problem(at_, FieldIO<T>::kExpected);
      at_.clear();
    } else {
      FieldIO<T>::Write((*write_)[name], value, *this);
    }
    return *this;
  }

  // A nested reader or writer sharing this one's problem list and references.
  JsonFields Nested(const nlohmann::json& node) const;
  JsonFields NestedWriter(nlohmann::json& node) const;

  void Problem(const std::string& member, const std::string& expected);
  // The member being read, as a list reader names its elements ("points[1]").
  const std::string& currentMember() const { return at_; }
  void SetCurrentMember(std::string member) { at_ = std::move(member); }
  const std::vector<std::string>& problems() const { return *problems_; }
  bool ok() const { return problems_->empty(); }

 private:
  JsonFields() = default;
  const nlohmann::json* read_ = nullptr;
  nlohmann::json* write_ = nullptr;
  RefContext* refs_ = nullptr;
  std::string prefix_;  // the path of a nested reader's object ("rows[2].")
  std::string at_;
  std::shared_ptr<std::vector<std::string>> problems_ = std::make_shared<std::vector<std::string>>();
};

template <class T>
concept HasFields = requires(T& t, JsonFields& f) {
  t.Fields(f);
};

template <>
struct FieldIO<bool> {
  static constexpr const char* kExpected = "a boolean";
  static bool Read(const nlohmann::json& j, bool& v, JsonFields&) {
    if (j.is_boolean()) {
      v = j.get<bool>();
      return true;
    }
    if (j.is_number()) {
      v = j.get<double>() != 0.0;
      return true;
    }
    return false;
  }
  static void Write(nlohmann::json& j, const bool& v, JsonFields&) { j = v; }
};

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* kExpected = "a number";
  static bool Read(const nlohmann::json& j, T& v, JsonFields&) {
    if (!j.is_number()) return false;
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
      if (j.is_number_unsigned()) {
        const std::uint64_t u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) return false;
        v = static_cast<T>(u);
      } else if (j.is_number_integer()) {
        const std::int64_t i = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
          if (i < static_cast<std::int64_t>(Limits::min()) || i > static_cast<std::int64_t>(Limits::max()))
            return false;
        } else {
          if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max())) return false;
        }
        v = static_cast<T>(i);
      } else {
        // 3.0 in an int field reads 3; a number the field cannot hold is refused.
        const double d = std::trunc(j.get<double>());
        // max() + 1 is a power of two, exact as a double even where max() itself is not.
        if (!(d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0)) return false;
        v = static_cast<T>(d);
      }
    } else {
      const double d = j.get<double>();
      if (!(std::fabs(d) <= static_cast<double>(Limits::max()))) return false;
      v = static_cast<T>(d);
    }
    return true;
  }
  static void Write(nlohmann::json& j, const T& v, JsonFields&) { j = v; }
};

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_enum_v<T>>> {
  static constexpr const char* kExpected = "a number";
  static bool Read(const nlohmann::json& j, T& v, JsonFields&) {
    if (!j.is_number()) return false;
    v = static_cast<T>(j.get<std::int64_t>());
    return true;
  }
  static void Write(nlohmann::json& j, const T& v, JsonFields&) { j = static_cast<std::int64_t>(v); }
};

template <>
struct FieldIO<std::string> {
  static constexpr const char* kExpected = "a string";
  static bool Read(const nlohmann::json& j, std::string& v, JsonFields&) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  }
  static void Write(nlohmann::json& j, const std::string& v, JsonFields&) { j = v; }
};

template <glm::length_t N>
struct FieldIO<glm::vec<N, float, glm::defaultp>> {
  static constexpr const char* kExpected = "an array of numbers";
  using V = glm::vec<N, float, glm::defaultp>;
  static bool Read(const nlohmann::json& j, V& v, JsonFields&) {
    if (!j.is_array() || j.size() < static_cast<std::size_t>(N)) return false;
    V read;
    for (glm::length_t i = 0; i < N; ++i) {
      if (!j[i].is_number()) return false;
      const double d = j[i].get<double>();
      if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
      read[i] = static_cast<float>(d);
    }
    v = read;
    return true;
  }
  static void Write(nlohmann::json& j, const V& v, JsonFields&) {
    j = nlohmann::json::array();
    for (glm::length_t i = 0; i < N; ++i) j.push_back(v[i]);
  }
};

template <class T>
struct FieldIO<T, std::enable_if_t<HasFields<T>>> {
  static constexpr const char* kExpected = "an object";
  static bool Read(const nlohmann::json& j, T& v, JsonFields& parent) {
    if (!j.is_object()) return false;
    JsonFields nested = parent.Nested(j);
    v.Fields(nested);
    return true;
  }
  static void Write(nlohmann::json& j, T& v, JsonFields& parent) {
    j = nlohmann::json::object();
    JsonFields nested = parent.NestedWriter(j);
    v.Fields(nested);
  }
};

template <class T>
struct FieldIO<std::vector<T>> {
  static constexpr const char* kExpected = "an array";
  static bool Read(const nlohmann::json& j, std::vector<T>& v, JsonFields& f) {
    if (!j.is_array()) return false;
    // Sized once before filling, so deferred scene references may point into it. An element
    // of the wrong kind keeps its default and is reported by its index.
    v.clear();
    v.resize(j.size());
    const std::string member = f.currentMember();
    for (std::size_t i = 0; i < j.size(); ++i) {
      f.SetCurrentMember(member + "[" + std::to_string(i) + "]");
      if (j[i].is_null()) continue;
      if (!FieldIO<T>::Read(j[i], v[i], f)) f.Problem(f.currentMember(), FieldIO<T>::kExpected);
    }
    f.SetCurrentMember(member);
    return true;
  }
  static void Write(nlohmann::json& j, std::vector<T>& v, JsonFields& f) {
    j = nlohmann::json::array();
    for (auto& item : v) {
      nlohmann::json element;
      FieldIO<T>::Write(element, item, f);
      j.push_back(std::move(element));
    }
  }
};

// A member that may be missing: absent unless the member is there (a null member counts as
// missing); read as the inner type.
template <class T>
struct FieldIO<std::optional<T>> {
  static constexpr const char* kExpected = FieldIO<T>::kExpected;
  static bool Read(const nlohmann::json& j, std::optional<T>& v, JsonFields& f) {
    T read{};
    if (!FieldIO<T>::Read(j, read, f)) return false;
    v = std::move(read);
    return true;
  }
  static void Write(nlohmann::json& j, std::optional<T>& v, JsonFields& f) {
    if (v)
      FieldIO<T>::Write(j, *v, f);
    else
      j = nullptr;
  }
};

// Parses `text` and fills `target` through its Fields(); returns the problems found
// (a parse error is one problem naming the position).
template <class T>
std::vector<std::string> FillFromJsonText(const std::string& text, T& target) {
  JsonText parsed = ParseJsonText(text);
  if (!parsed.ok()) return {"the text is " + parsed.error};
  JsonFields f = JsonFields::Reader(parsed.value);
  target.Fields(f);
  return f.problems();
}

}  // namespace cacao
