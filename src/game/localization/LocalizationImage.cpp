/*
 * Shows on a UIImage the picture and size set for the current language. Awake records the picture
 * and size the image came with, before Start applies a language over them and subscribes Apply to
 * later changes; OnDestroy ends the subscription. Without a UIImage, nothing is drawn or
 * subscribed.
 */
#include "game/localization/LocalizationImage.h"

#include "engine/ui/SpriteAtlas.h"
#include "game/localization/LocalizationControl.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(LocalizationImage)

void LocalizationImage::Fields(JsonFields& f) {
  f("english", english)("chineseSimplified", chineseSimplified)("chineseTraditional", chineseTraditional);
  f("japanese", japanese)("korean", korean)("german", german)("french", french)("russian", russian);
}

void LocalizationImage::Awake() {
  _img = gameObject().GetComponent<UIImage>();
  if (!_img) return;
  _defaultSprite = _img->currentSprite();
  if (const RectTransform* rect = _img->rectTransform()) _defaultSize = rect->sizeDelta;
}

void LocalizationImage::Start() {
  if (!_img) return;
  Apply(LocalizationControl::Instance().GetLanguage());
  listener_.Listen(this, &LocalizationImage::Apply);
}

void LocalizationImage::OnDestroy() { listener_.Stop(); }

const LocalizationImage::LanguageSetting& LocalizationImage::SettingOf(int lang) const {
  return LanguageCodes::SettingOf(lang, english, chineseSimplified, chineseTraditional, japanese, korean, german,
                                  french, russian);
}

void LocalizationImage::Apply(int lang) {
  _currLang = &SettingOf(lang);
  if (!_img) return;
  const Sprite* picture = nullptr;
  // The sprite name wins over the url, and only when both are empty does the recorded picture
  // return. Size is chosen separately: a language with a picture but size (0, 0) shows it at
  // _defaultSize.
  if (!_currLang->sprite.empty())
    picture = SpriteAtlas::FindSprite(_currLang->sprite);
  else if (_currLang->url.empty())
    picture = _defaultSprite;
  else
    picture = SpriteAtlas::FindSprite(_currLang->url);
  _img->SetSprite(picture);
  if (RectTransform* rect = _img->rectTransform()) {
    rect->sizeDelta = glm::length(_currLang->size) > 0.0f ? _currLang->size : _defaultSize;
  }
}

}  // namespace cacao
