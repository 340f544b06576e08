#pragma once
#include <string>
#include <string_view>

namespace cacao {

// The player's texts of the launch screen and the sponsored break, in the player's language.
class ServiceTexts {
 public:
  static std::string Get(std::string_view id);
  // The text with "{0}" replaced by `arg`.
  static std::string Format(std::string_view id, const std::string& arg);
};

}  // namespace cacao
