/*
 * Fills the settings controls from the stored values when the panel starts, then passes each
 * change the player makes on to the settings store or the language control. Connect binds the
 * controls to their handlers in Start and unbinds them in OnDestroy. Volumes pass between a slider
 * fraction and a whole percent in the helpers below. A control the template leaves out is skipped
 * throughout.
 */
#include "game/pages/PlayerSettingsPanel.h"

#include <cmath>
#include <string>

#include "engine/scene/SceneFields.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/localization/LocalizationControl.h"
#include "game/state/PlayerSettings.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(PlayerSettingsPanel)

namespace {
// Rounds to the nearest whole percent instead of cutting off: with a full volume of 100, a slider
// at 0.756 gives 76, where a bare cast would give 75.
int Percent(float value) { return static_cast<int>(std::lround(value * PlayerSettings::kFullVolume)); }

// The cast comes before the division, so the result stays a fraction: 50 of 100 gives 0.5 rather
// than 0.
float Fraction(int percent) { return static_cast<float>(percent) / PlayerSettings::kFullVolume; }

void ShowPercent(const Ref<Text>& text, int percent) {
  if (text) text->text = std::to_string(percent) + " %";
}

// Control is deduced from both the reference and the event pointer, so a control can only be
// paired with an event of its own type. Removal builds its action afresh from the same panel and
// handler, so both directions must be given the same pair.
template <class Control, class Arg>
void Wire(const Ref<Control>& control, UIEvent<Arg> Control::*event, PlayerSettingsPanel* panel,
          void (PlayerSettingsPanel::*handler)(Arg), bool connect) {
  if (!control) return;
  const auto action = UIAction<Arg>::Of(panel, handler);
  if (connect)
    ((*control).*event).AddListener(action);
  else
    ((*control).*event).RemoveListener(action);
}
}  // namespace

void PlayerSettingsPanel::Fields(JsonFields& f) {
  f("musicSlider", musicSlider)("effectsSlider", effectsSlider)("musicText", musicText)("effectsText", effectsText);
  f("languageRow", languageRow)("textSizeRow", textSizeRow)("notationRow", notationRow)("motionToggle", motionToggle);
}

// Connect comes last, so filling the controls cannot run the handlers and store again what was
// just read.
void PlayerSettingsPanel::Start() {
  const int music = PlayerSettings::MusicVolume();
  const int effects = PlayerSettings::EffectsVolume();
  if (musicSlider) musicSlider->SetValueWithoutNotify(Fraction(music));
  if (effectsSlider) effectsSlider->SetValueWithoutNotify(Fraction(effects));
  ShowPercent(musicText, music);
  ShowPercent(effectsText, effects);
  if (languageRow) languageRow->Show(LocalizationControl::Instance().GetLanguage());
  if (textSizeRow) textSizeRow->Show(PlayerSettings::TextSize());
  if (notationRow) notationRow->Show(static_cast<int>(PlayerSettings::Notation()));
  if (motionToggle) motionToggle->SetIsOnWithoutNotify(PlayerSettings::ReducedMotion());
  Connect(true);
}

void PlayerSettingsPanel::OnDestroy() { Connect(false); }

// One list serves both directions, so a control added here is also released in OnDestroy.
void PlayerSettingsPanel::Connect(bool connect) {
  Wire(musicSlider, &Slider::onValueChanged, this, &PlayerSettingsPanel::OnMusicChanged, connect);
  Wire(effectsSlider, &Slider::onValueChanged, this, &PlayerSettingsPanel::OnEffectsChanged, connect);
  Wire(languageRow, &ChoiceRow::onChosen, this, &PlayerSettingsPanel::OnLanguageChosen, connect);
  Wire(textSizeRow, &ChoiceRow::onChosen, this, &PlayerSettingsPanel::OnTextSizeChosen, connect);
  Wire(notationRow, &ChoiceRow::onChosen, this, &PlayerSettingsPanel::OnNotationChosen, connect);
  Wire(motionToggle, &Toggle::onValueChanged, this, &PlayerSettingsPanel::OnMotionChanged, connect);
}

// The label shows the same rounded percent that is stored. The slider is not moved to it, so its
// knob may stand a fraction of a percent away until the panel is next filled.
void PlayerSettingsPanel::OnMusicChanged(float value) {
  PlayerSettings::SetMusicVolume(Percent(value));
  ShowPercent(musicText, Percent(value));
}

void PlayerSettingsPanel::OnEffectsChanged(float value) {
  PlayerSettings::SetEffectsVolume(Percent(value));
  ShowPercent(effectsText, Percent(value));
}

void PlayerSettingsPanel::OnLanguageChosen(int code) { LocalizationControl::Instance().SetLanguage(code); }

void PlayerSettingsPanel::OnTextSizeChosen(int percent) { PlayerSettings::SetTextSize(percent); }

// Every amount on screen is drawn again in the new notation: the balances and the upgrade
// rows redraw on the balance message.
void PlayerSettingsPanel::OnNotationChosen(int notation) {
  // The choice's number is cast straight to the enum, the reverse of the cast in Start, so the
  // row's values must be the enum's own. The notation is set before the message goes out, because
  // the handlers format their amounts while answering it.
  PlayerSettings::SetNotation(static_cast<NumUtil::Notation>(notation));
  MessageCenter::Instance().Send(MessageName::ADD_Diam);
}

void PlayerSettingsPanel::OnMotionChanged(bool reduced) { PlayerSettings::SetReducedMotion(reduced); }

}  // namespace cacao
