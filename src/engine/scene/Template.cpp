/*
 * Takes a template's name from its root object, or from the last part of its path: "FBX/Car/truck"
 * gives "truck".
 */
#include "engine/scene/Template.h"

namespace cacao {

Template::Template(std::string path, nlohmann::json root) : path_(std::move(path)), root_(std::move(root)) {
  if (root_.is_object() && root_.contains("name") && root_["name"].is_string()) {
    name_ = root_["name"].get<std::string>();
  } else {
    const std::size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  }
}

}  // namespace cacao
