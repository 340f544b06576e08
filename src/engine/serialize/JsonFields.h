#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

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
// default; a member of the wrong kind keeps the default and is noted in `problems()`.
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
      if (!FieldIO<T>::Read(*it, value, *this)) Problem(name, FieldIO<T>::kExpected);
    } else {
      FieldIO<T>::Write((*write_)[name], value, *this);
    }
    return *this;
  }

  // A nested reader or writer sharing this one's problem list and references.
  JsonFields Nested(const nlohmann::json& node) const;
  JsonFields NestedWriter(nlohmann::json& node) const;

  void Problem(const std::string& member, const std::string& expected);
  const std::vector<std::string>& problems() const { return *problems_; }
  bool ok() const { return problems_->empty(); }

 private:
  JsonFields() = default;
  const nlohmann::json* read_ = nullptr;
  nlohmann::json* write_ = nullptr;
  RefContext* refs_ = nullptr;
  std::shared_ptr<std::vector<std::string>> problems_ = std::make_shared<std::vector<std::string>>();
};

template <class T>
concept HasFields = requires(T& t, JsonFields& f) { t.Fields(f); };

template <>
struct FieldIO<bool> {
  static constexpr const char* kExpected = "a boolean";
  static bool Read(const nlohmann::json& j, bool& v, JsonFields&) {
    if (j.is_boolean()) { v = j.get<bool>(); return true; }
    if (j.is_number()) { v = j.get<double>() != 0.0; return true; }
    return false;
  }
  static void Write(nlohmann::json& j, const bool& v, JsonFields&) { j = v; }
};

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* kExpected = "a number";
  static bool Read(const nlohmann::json& j, T& v, JsonFields&) {
    if (!j.is_number()) return false;
    if constexpr (std::is_integral_v<T>) {
      if (j.is_number_integer()) v = static_cast<T>(j.get<std::int64_t>());
      else v = static_cast<T>(j.get<double>());  // 3.0 in an int field reads 3
    } else {
      v = static_cast<T>(j.get<double>());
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
    for (glm::length_t i = 0; i < N; ++i) {
      if (!j[i].is_number()) return false;
    }
    for (glm::length_t i = 0; i < N; ++i) v[i] = j[i].get<float>();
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
    // Sized once before filling, so deferred scene references may point into it.
    v.clear();
    v.resize(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) ok = FieldIO<T>::Read(j[i], v[i], f) && ok;
    return ok;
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

// Parses `text` and fills `target` through its Fields(); returns the problems found
// (a parse error is one problem naming the position).
template <class T>
std::vector<std::string> FillFromJsonText(const std::string& text, T& target) {
  nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
  if (node.is_discarded()) return {"the text is not valid JSON"};
  JsonFields f = JsonFields::Reader(node);
  target.Fields(f);
  return f.problems();
}

}  // namespace cacao
