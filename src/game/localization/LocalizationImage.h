#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIImage.h"
#include "game/localization/LanguageListener.h"

namespace cacao {

// Swaps the picture and size of the image on its object per language (a title drawn as
// lettering, say); a language without a setting keeps the image's own picture and size.
class LocalizationImage : public Component {
  CACAO_COMPONENT(LocalizationImage)

 public:
  struct LanguageSetting {
    std::string sprite;    // "Atlas/sprite" placed by the template; empty: none
    std::string url;       // resource path of a picture loaded when applied; empty: none
    glm::vec2 size{0.0f};  // zero: the default size
    void Fields(JsonFields& f) { f("sprite", sprite)("url", url)("size", size); }
  };

  LanguageSetting english, chineseSimplified, chineseTraditional, japanese, korean, german, french, russian;

  void Fields(JsonFields& f) override;
  const LanguageSetting& currentSetting() const { return *_currLang; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply(int lang);
  const LanguageSetting& SettingOf(int lang) const;

  UIImage* _img = nullptr;
  const Sprite* _defaultSprite = nullptr;
  glm::vec2 _defaultSize{0.0f};
  const LanguageSetting* _currLang = &english;
  LanguageListener listener_;  // also taken back when a world is torn down whole
};

}  // namespace cacao
