/*
 * Plays the tip, the button press effect and the pop-in button in the real game scene, and reads
 * scale, height, alpha or wobble step at chosen moments. Each test builds a scene of its own and
 * moves time on by hand with Frames and Seconds, so the waits within a test add up and changing
 * one shifts every later check.
 */
#include <gtest/gtest.h>

#include "PagesTestScene.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "game/core/AudioManager.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/pages/BtnAnim.h"
#include "game/pages/ButtonEffect.h"
#include "game/pages/GlobalGameTip.h"
#include "game/state/DataManager.h"

namespace cacao::test {
namespace {

float AnchoredY(const GlobalGameTip* tip) {
  return tip->gameObject().rectTransform<RectTransform>()->anchoredPosition.y;
}
float Alpha(const GlobalGameTip* tip) { return tip->gameObject().GetComponent<CanvasGroup>()->alpha; }

TEST(GlobalGameTip, TwoTipsPopInRiseFadeAndGoTogether) {
  PagesTestScene scene;
  // Both tips are made with no frame between them, so they run in step; the exact comparison of
  // their heights further down depends on that.
  Ref<GlobalGameTip> first = GlobalGameTip::ShowNoAdsTip();
  Ref<GlobalGameTip> second = GlobalGameTip::Show("钻石不足");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->txtInfo->text, "Sorry! The video is not ready.");
  EXPECT_EQ(second->transform().parent(), &scene.canvas()->transform());
  scene.game.Frames(1);
  EXPECT_EQ(first->transform().localScale(), glm::vec3(0.0f));
  scene.game.Frames(19);  // the pop-in has ended; the rise is starting from the tip's place
  EXPECT_NEAR(first->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_GE(AnchoredY(first.get()), 200.0f);
  EXPECT_LT(AnchoredY(first.get()), 210.0f);  // at most one frame of the rise
  scene.game.Seconds(0.75f);                  // rising, ease out: most of the way already
  EXPECT_GT(AnchoredY(first.get()), 300.0f);
  EXPECT_LT(AnchoredY(first.get()), 400.0f);
  EXPECT_FLOAT_EQ(Alpha(first.get()), 1.0f);
  scene.game.Seconds(0.95f);  // risen 200 and fading
  // The tip starts at 200 and rises 200, so it ends at 400.
  EXPECT_NEAR(AnchoredY(second.get()), 400.0f, 1e-3);
  EXPECT_LT(Alpha(second.get()), 1.0f);
  EXPECT_EQ(AnchoredY(first.get()), AnchoredY(second.get()));
  scene.game.Seconds(0.15f);  // one frame plus 2.14 s have passed
  // The Refs turn false once their tips are destroyed, which a raw pointer could not show.
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST(GlobalGameTip, SpendingDiamondsOneDoesNotHaveShowsTheShortageTipInThePlayersLanguage) {
  PagesTestScene scene;
  LocalizationControl::Instance().SetLanguage(LanguageCodes::ChineseSimplified);
  // A fresh save holds 0 diamonds, so taking 5 is refused. The tip comes as a side effect of the
  // refusal and has to be looked up in the world.
  EXPECT_FALSE(DataManager::Instance().ADDDiam(-5));
  GlobalGameTip* tip = scene.game.world().FindObjectOfType<GlobalGameTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->txtInfo->text, "钻石不足");
  LocalizationControl::Instance().SetLanguage(LanguageCodes::English);
  ASSERT_TRUE(GlobalGameTip::ShowNoAdsTip());
  EXPECT_EQ(GlobalGameTip::ShowNoAdsTip()->txtInfo->text, "Sorry! The video is not ready.");
}

// A button with the press feedback on the game scene's canvas.
struct PressScene {
  // The listener captures this, so a PressScene must stay where it was built, neither copied nor
  // moved.
  PressScene() {
    GameObject* go = scene.game.world().Create("Pressed", &scene.canvas()->transform(), true);
    go->rectTransform<RectTransform>()->sizeDelta = {200, 200};
    go->AddComponent<UIImage>();
    button = go->AddComponent<Button>();
    effect = go->AddComponent<ButtonEffect>();
    effect->soundClip = AudioClipLoader::Load("Audio/ui_click");
    button->onClick.AddListener(UIAction<>::Lambda([this] { ++clicks; }));
  }
  // Counts the sound objects under the audio manager at the moment of the call, not all those ever
  // played, so read it straight after the tap.
  int ClickSounds() {
    int n = 0;
    for (Transform* t : AudioManager::Instance()->transform().children())
      n += t->gameObject().name().find("ui_click") != std::string::npos;
    return n;
  }
  float ScaleX() const { return button->transform().localScale().x; }

  // Declared first because the constructor body builds the button in it; it is also destroyed
  // last.
  PagesTestScene scene;
  Button* button = nullptr;
  ButtonEffect* effect = nullptr;
  int clicks = 0;
};

TEST(ButtonEffect, APressShrinksTheButtonAndBringsItBackWithAClick) {
  PressScene press;
  press.scene.TapOn(press.button->gameObject());
  EXPECT_EQ(press.clicks, 1);
  EXPECT_EQ(press.ClickSounds(), 1);
  // The press is at its smallest about 0.15 s in and back to full size by 0.31 s.
  press.scene.game.Seconds(0.15f);
  EXPECT_NEAR(press.ScaleX(), 0.93f, 0.005f);
  press.scene.game.Seconds(0.16f);
  EXPECT_NEAR(press.ScaleX(), 1.0f, 0.005f);
}

TEST(ButtonEffect, ATapOnADisabledButtonGivesNoEffectNoSoundAndNoCall) {
  PressScene press;
  press.button->interactable = false;
  press.scene.TapOn(press.button->gameObject());
  // Stops while a press would still be shrinking the button; after 0.31 s the scale would be 1
  // again either way.
  press.scene.game.Seconds(0.1f);
  EXPECT_EQ(press.clicks, 0);
  EXPECT_EQ(press.ClickSounds(), 0);
  EXPECT_EQ(press.ScaleX(), 1.0f);
}

TEST(BtnAnim, PopsInThenWobblesEveryFiveSecondsAndRestartsWhenShownAgain) {
  PagesTestScene scene;
  GameObject* go = scene.game.world().Create("Wobbly", &scene.canvas()->transform(), true);
  auto* anim = go->AddComponent<BtnAnim>();
  EXPECT_EQ(go->transform().localScale(), glm::vec3(0.0f));
  scene.game.Seconds(0.4f);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_EQ(anim->step, 0.0f);
  // 0.4 + 4.7 = 5.1 s since the button appeared, 0.1 s into the wobble.
  scene.game.Seconds(4.7f);  // the first wobble has begun at 5 s
  EXPECT_GT(anim->step, 0.0f);
  EXPECT_NE(go->transform().localEulerAngles().z, 0.0f);
  scene.game.Seconds(0.5f);  // and ended after about 0.43 s
  EXPECT_LE(anim->step, 0.0f);

  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(0.0f));
  // Had the old rhythm run on, this would be about 5.6 + 4.8 = 10.4 s, inside the wobble begun at
  // 10 s, and step would be above zero.
  scene.game.Seconds(4.8f);  // the rhythm starts over from the new showing
  EXPECT_LE(anim->step, 0.0f);
  scene.game.Seconds(0.3f);
  EXPECT_GT(anim->step, 0.0f);
}

}  // namespace
}  // namespace cacao::test
