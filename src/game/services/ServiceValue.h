#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace cacao {

// A parameter of an analytics event as the pages hand it over: a flag, a whole number, a
// number with a fraction, a count or amount beyond a float's digits (the statistics), or a text.
using ServiceValue = std::variant<bool, int, float, double, std::string>;
using ServiceValues = std::map<std::string, ServiceValue>;

// The value's text, as the analytics service would print it ("5", "2.5", "123456789", "true", "pos").
std::string ServiceValueText(const ServiceValue& value);

// An analytics event as the publisher's kit hands it to its hooks: a name and its
// parameters (absent when the event was logged with its name alone).
struct KitEvent {
  std::string name;
  std::optional<ServiceValues> parameters;
};

}  // namespace cacao
