#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ChoiceRow.h"

namespace cacao {

// The settings below the sound switch: music and effects volumes, the language, the text
// size, reduced motion and the number notation. Each control shows the stored value when
// the page opens and stores and applies a change at once.
class PlayerSettingsPanel : public Component {
  CACAO_COMPONENT(PlayerSettingsPanel)

 public:
  Ref<Slider> musicSlider, effectsSlider;
  Ref<Text> musicText, effectsText;
  Ref<ChoiceRow> languageRow, textSizeRow, notationRow;
  Ref<Toggle> motionToggle;

  void Fields(JsonFields& f) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Connect(bool connect);
  void OnMusicChanged(float value);
  void OnEffectsChanged(float value);
  void OnLanguageChosen(int code);
  void OnTextSizeChosen(int percent);
  void OnNotationChosen(int notation);
  void OnMotionChanged(bool reduced);
};

}  // namespace cacao
