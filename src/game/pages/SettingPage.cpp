#include "game/pages/SettingPage.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/services/PluginManager.h"
#include "game/state/PlayerSettings.h"
#include "game/state/StoreKeys.h"
#include "game/timing/PlaneTween.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SettingPage)

namespace {
constexpr int kSoundOff = 0;
constexpr int kSoundOn = 1;
constexpr float kKnobSeconds = 0.2f;
constexpr float kCloseSeconds = 0.25f;

void Show(Transform* t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}
}  // namespace

bool SettingPage::SoundEnable() {
  // A stored 0 reads as off and a stored 1 as on; the default stands in when nothing is stored.
  return PlayerSettings::ReadChoice(StoreKeys::SoundEnable, {kSoundOff, kSoundOn}, StoreKeys::SoundEnableDefault) >
         kSoundOff;
}

void SettingPage::SetSoundEnable(bool on) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetVolume(on ? 1.0f : 0.0f);
  PlayerSettings::Store(StoreKeys::SoundEnable, on ? kSoundOn : kSoundOff);
}

void SettingPage::Init() {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetVolume(SoundEnable() ? 1.0f : 0.0f);
  PlayerSettings::Apply();
}

void SettingPage::Fields(JsonFields& f) {
  f("debugSetting", debugSetting)("closeBtn", closeBtn)("plane", plane)("soundToggle", soundToggle);
  f("_toggleHalfWidth", _toggleHalfWidth)("statisticsBtn", statisticsBtn);
}

// The debug section is for a developer's run (--debug) only. Without it the frame closes up
// over the section's place, so the player's page keeps no empty band at its foot.
void SettingPage::Awake() {
  const PluginManager* plugins = PluginManager::Instance();
  if (!debugSetting || (plugins && plugins->isDebug())) return;
  debugSetting->SetActive(false);
  const RectTransform* section = debugSetting->rectTransform<RectTransform>();
  if (!plane || !section || section->anchorMin.y != 1.0f || section->anchorMax.y != 1.0f) return;
  // The section hangs from the frame's top: the frame now ends where the section began.
  plane->sizeDelta.y = -section->offsetMax().y;
}

void SettingPage::OnEnter() {
  PageSounds::Open();
  PlaneTween::In(plane);
  AddEvent();
  const bool on = SoundEnable();
  if (soundToggle) soundToggle->SetIsOn(on);
  if (Transform* knob = Knob()) knob->SetLocalPosition(glm::vec3(on ? _toggleHalfWidth : -_toggleHalfWidth, 0, 0));
  ShowLabels(on);
}

void SettingPage::OnExit() {
  RemoveEvent();
  gameObject().world().Destroy(&gameObject());
}

void SettingPage::AddEvent() {
  if (closeBtn) closeBtn->onClick.AddListener(UIAction<>::Of(this, &SettingPage::OnCloseClicked));
  if (soundToggle) soundToggle->onValueChanged.AddListener(UIAction<bool>::Of(this, &SettingPage::OnClickMusic));
  WireButton(statisticsBtn, this, &SettingPage::OnStatisticsClicked, true);
}

void SettingPage::RemoveEvent() {
  if (closeBtn) closeBtn->onClick.RemoveListener(UIAction<>::Of(this, &SettingPage::OnCloseClicked));
  if (soundToggle) soundToggle->onValueChanged.RemoveListener(UIAction<bool>::Of(this, &SettingPage::OnClickMusic));
  WireButton(statisticsBtn, this, &SettingPage::OnStatisticsClicked, false);
}

void SettingPage::OnClickMusic(bool flag) {
  SetSoundEnable(flag);
  if (Transform* knob = Knob()) {
    // Ends a slide still running from a quick earlier tap, so two tweens do not pull the knob to
    // opposite sides.
    Tweens::Kill(*knob);
    Tweens::LocalMoveX(*knob, flag ? _toggleHalfWidth : -_toggleHalfWidth, kKnobSeconds).SetEase(Ease::OutCubic);
  }
  ShowLabels(flag);
}

// Over this page: closing the statistics comes back here. Not while this page is leaving.
void SettingPage::OnStatisticsClicked() {
  if (!closing_) UIManager::Instance().PushPanel(UIType::StatisticsPage);
}

// A second close (a double tap, Escape during the scale-down) would pop the main page too.
void SettingPage::OnCloseClicked() {
  if (closing_) return;
  // The flag is not cleared again; that works because OnExit destroys the page and the next
  // opening starts with a new one.
  closing_ = true;
  PageSounds::Close();
  PlaneTween::Out(plane, kCloseSeconds, [] { UIManager::Instance().PopPanel(); });
}

// The knob is looked up by its child name in the template. If the name does not match, the result
// is null and the callers leave the knob alone.
Transform* SettingPage::Knob() const { return soundToggle ? soundToggle->transform().Find("Image") : nullptr; }

void SettingPage::ShowLabels(bool on) {
  if (!soundToggle) return;
  Show(soundToggle->transform().Find("TextOn"), on);
  Show(soundToggle->transform().Find("TextOff"), !on);
}

}  // namespace cacao
