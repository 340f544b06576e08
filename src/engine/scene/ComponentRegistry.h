#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace cacao {

// Component classes by name, so scenes and templates (JSON) can say "type": "FactoryScript".
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static void Register(std::string name, Factory factory);
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
};

namespace detail {
struct ComponentRegistrar {
  ComponentRegistrar(const char* name, ComponentRegistry::Factory factory) {
    ComponentRegistry::Register(name, std::move(factory));
  }
};
}  // namespace detail

}  // namespace cacao

// Inside a component class: gives it its registered name.
#define CACAO_COMPONENT(Class)                                     \
 public:                                                           \
  static constexpr std::string_view kTypeName = #Class;            \
  std::string_view TypeName() const override { return kTypeName; } \
                                                                   \
 private:

// In the class's .cpp: makes the class known to scenes and templates by name.
#define CACAO_REGISTER_COMPONENT(Class)                                                       \
  namespace {                                                                                 \
  const ::cacao::detail::ComponentRegistrar kRegister##Class{                                 \
      #Class, [] { return std::unique_ptr<::cacao::Component>(std::make_unique<Class>()); }}; \
  }
