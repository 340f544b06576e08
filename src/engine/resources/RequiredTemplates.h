#pragma once
#include <string>
#include <vector>

namespace cacao {

// The templates code loads by path (not named by any scene), gathered at static
// initialisation so the start-up asset check can prove they are all there before a player
// reaches the moment they are needed.
//
//   constexpr const char* kLabel = "UI/GetCoinText";
//   CACAO_REQUIRES_TEMPLATE(kLabel);
class RequiredTemplates {
 public:
  static const std::vector<std::string>& All();
  struct Registration {
    explicit Registration(const char* path);
  };
};

#define CACAO_REQUIRES_TEMPLATE_JOIN2(a, b) a##b
#define CACAO_REQUIRES_TEMPLATE_JOIN(a, b) CACAO_REQUIRES_TEMPLATE_JOIN2(a, b)
#define CACAO_REQUIRES_TEMPLATE(path)                                                                  \
  [[maybe_unused]] static const ::cacao::RequiredTemplates::Registration CACAO_REQUIRES_TEMPLATE_JOIN( \
      requiredTemplate_, __LINE__) {                                                                   \
    path                                                                                               \
  }

}  // namespace cacao
