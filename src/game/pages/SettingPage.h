#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"

namespace cacao {

// The settings pop-up: the sound switch (the master mute, kept under "SoundEnable"), the
// player's other settings below it, the way to the statistics page and, in a developer's run
// (--debug) only, the debug section. It is made from its template at every opening and destroyed when it closes.
class SettingPage : public UIBase {
  CACAO_COMPONENT(SettingPage)

 public:
  Ref<GameObject> debugSetting;
  Ref<Button> closeBtn;
  RectRef plane;
  Ref<Toggle> soundToggle;
  float _toggleHalfWidth = 60.0f;
  // Opens the statistics page over this one.
  Ref<Button> statisticsBtn;

  // Sound on: the stored number under "SoundEnable" is above 0 (on when nothing is stored).
  static bool SoundEnable();
  // The master volume at once (1 or 0), the key stored and the save written.
  static void SetSoundEnable(bool on);
  // Puts the stored sound setting, and every other stored setting, to work (each entry to
  // the main page, so the game scene starts with them).
  static void Init();

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  void OnCloseClicked();
  void OnClickMusic(bool flag);
  void OnStatisticsClicked();

  bool closing() const { return closing_; }

 protected:
  void Awake() override;

 private:
  Transform* Knob() const;
  void ShowLabels(bool on);
  bool closing_ = false;
};

}  // namespace cacao
