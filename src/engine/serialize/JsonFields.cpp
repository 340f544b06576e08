/*
 * Builds the root and nested readers and writers; a nested one shares its parent's problem list,
 * so the root sees what went wrong at any depth.
 */
#include "engine/serialize/JsonFields.h"

namespace cacao {

JsonFields JsonFields::Reader(const nlohmann::json& node, RefContext* refs) {
  JsonFields f;
  f.read_ = &node;
  f.refs_ = refs;
  return f;
}

JsonFields JsonFields::Writer(nlohmann::json& node, RefContext* refs) {
  JsonFields f;
  // Looking a member up by name throws on an array or a number, so such a node is replaced.
  if (!node.is_object()) node = nlohmann::json::object();
  f.write_ = &node;
  f.refs_ = refs;
  return f;
}

JsonFields JsonFields::Nested(const nlohmann::json& node) const {
  JsonFields f;
  f.read_ = &node;
  f.refs_ = refs_;
  // With an empty prefix_ and at_ "rows[2]", the nested prefix is "rows[2]." and its Cost is
  // reported as rows[2].Cost.
  f.prefix_ = at_.empty() ? prefix_ : prefix_ + at_ + ".";
  f.problems_ = problems_;
  return f;
}

JsonFields JsonFields::NestedWriter(nlohmann::json& node) const {
  JsonFields f;
  if (!node.is_object()) node = nlohmann::json::object();
  f.write_ = &node;
  f.refs_ = refs_;
  f.problems_ = problems_;
  return f;
}

void JsonFields::Problem(const std::string& member, const std::string& expected) {
  problems_->push_back("member \"" + prefix_ + member + "\" should be " + expected);
}

}  // namespace cacao
