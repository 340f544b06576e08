#pragma once
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace cacao {

// A component field naming an object template by resource path ("FBX/Car/truck").
struct TemplateRef {
  std::string path;
  const Template* get() const { return path.empty() ? nullptr : Resources::LoadTemplate(path); }
  explicit operator bool() const { return get() != nullptr; }
  // The template's name, which is also the name of its copies and of their pool.
  std::string name() const {
    const Template* t = get();
    return t ? t->name() : std::string();
  }
};

}  // namespace cacao
