#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace cacao {

// An object template ("FBX/Car/truck", "UI/GetCoinText"): the data of an object tree,
// copied into the world by World::Instantiate. Its name is the root object's name.
class Template {
 public:
  Template(std::string path, nlohmann::json root);
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  const nlohmann::json& root() const { return root_; }

 private:
  std::string path_;
  std::string name_;
  nlohmann::json root_;
};

}  // namespace cacao
