#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PagesTestScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/ChoiceRow.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/pages/GlobalGameTip.h"
#include "game/pages/SettingPage.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"
#include "game/state/PlayerSettings.h"
#include "game/state/StoreKeys.h"

namespace cacao::test {
namespace {

// The settings page opened from the main page's gear, as a player opens it.
struct SettingsScene : PagesTestScene {
  explicit SettingsScene(bool debug = false) : PagesTestScene(debug) {}
  SettingPage* Open() {
    TapOn(mainPage()->setBtn->gameObject());
    game.Frames(15);  // scaled in
    return UIManager::Instance().OpenPanels().back()->gameObject().GetComponent<SettingPage>();
  }
  GameObject& Child(SettingPage* page, const char* path) { return page->transform().Find(path)->gameObject(); }
  // Where the interface sounds were asked for: the effect objects under the audio manager.
  std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (Transform* t : AudioManager::Instance()->transform().children()) names.push_back(t->gameObject().name());
    return names;
  }
  ~SettingsScene() {
    Text::SetSizeScale(1.0f);
    NumUtil::SetNotation(NumUtil::Notation::Short);
  }
};

TEST(SettingPage, AFreshGameHasSoundOnWithTheKnobRightAndTheOnLabel) {
  SettingsScene scene;
  SettingPage* page = scene.Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->soundToggle->isOn());
  // The knob sits at local x 60 when the sound is on and at -60 when it is off.
  EXPECT_EQ(page->soundToggle->transform().Find("Image")->localPosition().x, 60.0f);
  EXPECT_TRUE(page->soundToggle->transform().Find("TextOn")->gameObject().activeSelf());
  EXPECT_FALSE(page->soundToggle->transform().Find("TextOff")->gameObject().activeSelf());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST(SettingPage, SoundOffSilencesEverythingAtOnceAndIsKeptInTheSave) {
  SettingsScene scene;
  SettingPage* page = scene.Open();
  scene.TapOn(page->soundToggle->gameObject());
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  // The fallback of -1 keeps a missing key from passing for the stored 0.
  EXPECT_EQ(scene.game.engine().store().GetInt(StoreKeys::SoundEnable, -1), 0);
  EXPECT_FALSE(scene.game.engine().store().HasUnsavedChanges());
  // Volume and store are checked before this wait because they change with the tap itself; only
  // the knob and its label are given time to follow.
  scene.game.Seconds(0.3f);
  EXPECT_EQ(page->soundToggle->transform().Find("Image")->localPosition().x, -60.0f);
  EXPECT_TRUE(page->soundToggle->transform().Find("TextOff")->gameObject().activeSelf());

  // An effect that is played shows up as a child of the audio manager. No frame runs between the
  // two counts, so an old effect that ends cannot hide a new one.
  const std::size_t before = scene.Effects().size();
  AudioManager::Instance()->PlaySoundEffect("Audio/ui_upgrade");
  EXPECT_EQ(scene.Effects().size(), before);  // not played at all

  scene.game.Restart();  // the next start comes up silent too
  UISystem::Current().SetScreenSize({1080, 1920});
  scene.game.LoadScene(1);
  scene.game.Frames(2);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST(SettingPage, ClosingPlaysTheCloseSoundFirstAndPopsAfterTheScaleDown) {
  SettingsScene scene;
  SettingPage* page = scene.Open();
  Ref<GameObject> shown(&page->gameObject());
  scene.TapOn(scene.Child(page, "Frame/CloseBtn"));
  const std::vector<std::string> sounds = scene.Effects();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Audio/ui_close"), sounds.end());
  scene.game.Seconds(0.2f);
  EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 2u);  // still scaling down
  scene.TapOn(scene.Child(page, "Frame/CloseBtn"));          // a second tap closes nothing more
  scene.game.Seconds(0.1f);
  EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 1u);
  EXPECT_FALSE(shown);
  EXPECT_EQ(UIManager::Instance().OpenPanels().front(), scene.mainPage());
}

// A developer's run (--debug) has the debug section, and it works. The game a player runs
// has none: nothing to see, nothing answers a tap where its controls stand in a developer's
// run, and the frame ends under the statistics button.
TEST(SettingPage, TheDebugSectionShowsAndWorksOnlyInADevelopersRun) {
  glm::vec2 adsSwitch{0.0f}, coinButton{0.0f};  // where a developer presses them
  for (const bool debug : {true, false}) {
    SettingsScene scene(debug);
    SettingPage* page = scene.Open();
    EXPECT_EQ(PluginManager::Instance()->isDebug(), debug);
    EXPECT_EQ(page->debugSetting->activeInHierarchy(), debug);
    if (debug) {
      adsSwitch = PagesTestScene::ScreenRect(scene.Child(page, "Frame/DebugSetting/ShowAds")).center();
      coinButton = PagesTestScene::ScreenRect(scene.Child(page, "Frame/DebugSetting/AddCoinBtn")).center();
    }
    const Rect frame = PagesTestScene::ScreenRect(scene.Child(page, "Frame"));
    const GameObject& last = debug ? *page->debugSetting : scene.Child(page, "Frame/StatisticsBtn");
    // Screen points count from the bottom: the frame's foot is its min.y, the same margin
    // under the last row either way.
    EXPECT_NEAR(PagesTestScene::ScreenRect(last).min.y - frame.min.y, 55.0f, 1.0f) << debug;

    EXPECT_FALSE(PluginManager::Instance()->isShowAds()) << debug;  // off by default in either run
    UISystem::Current().Tap(adsSwitch);
    EXPECT_EQ(PluginManager::Instance()->isShowAds(), debug);
    const float coins = GameData::GameCoin();
    UISystem::Current().Tap(coinButton);
    EXPECT_EQ(GameData::GameCoin(), debug ? coins + 100000000.0f : coins);
    EXPECT_EQ(scene.mainPage()->coinText->text, NumUtil::NumToString(GameData::GameCoin()));
  }
}

TEST(SettingPage, EachSettingBelowTheSwitchIsStoredAndAppliedAtOnce) {
  SettingsScene scene;
  SettingPage* page = scene.Open();
  // The music slider dragged to its middle: the tune plays at half volume.
  auto* music = scene.Child(page, "Frame/MusicSlider").GetComponent<Slider>();
  UISystem::Current().Layout();
  const auto& rt = *music->gameObject().rectTransform<RectTransform>();
  // The drag starts 150 units right of the bar's middle and ends on the middle, so the result does
  // not depend on where the knob was grabbed.
  const glm::vec2 from = RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center() + glm::vec2(150, 0));
  const glm::vec2 to = RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center());
  ScriptedInput drag;
  drag.Drag(from, to, 6);
  while (!drag.finished()) scene.game.Frames(1);
  scene.game.Frames(1);
  // The middle of the bar is a volume of 0.5, stored as the whole percentage 50 and shown as "50
  // %". The tolerance of 0.01 is one such percent.
  EXPECT_NEAR(AudioManager::Instance()->bgMusicVolume(), 0.5f, 0.01f);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 50);
  EXPECT_EQ(scene.Child(page, "Frame/MusicValue").GetComponent<Text>()->text, "50 %");

  scene.TapOn(scene.Child(page, "Frame/NotationRow/NotationRow_1"));
  // The coins are set after the tap, so the text is made in the new notation: 1234567 is 1.234567
  // times ten to the sixth, shown with two decimals as 1.23e6.
  GameData::SetGameCoin(1234567.0f);
  EXPECT_EQ(scene.mainPage()->coinText->text, "1.23e6");

  scene.TapOn(scene.Child(page, "Frame/TextSizeRow/TextSizeRow_125"));
  // The stored size is a percentage and the scale its hundredth: 125 gives 1.25.
  EXPECT_EQ(Text::sizeScale(), 1.25f);
  scene.TapOn(scene.Child(page, "Frame/LanguageRow/LanguageRow_15"));
  EXPECT_EQ(LocalizationControl::Instance().GetLanguage(), LanguageCodes::German);

  // All of it is what the next start comes up with.
  scene.game.Restart();
  UISystem::Current().SetScreenSize({1080, 1920});
  scene.game.LoadScene(1);
  EXPECT_NEAR(AudioManager::Instance()->bgMusicVolume(), 0.5f, 0.01f);
  EXPECT_EQ(Text::sizeScale(), 1.25f);
  EXPECT_EQ(NumUtil::notation(), NumUtil::Notation::Scientific);
}

TEST(SettingPage, WithReducedMotionPagesFadeInInsteadOfPopping) {
  SettingsScene scene;
  PlayerSettings::SetReducedMotion(true);
  // Open() is not used here because its 15 frames could outlast the fade that has to be caught
  // halfway. Reduced motion is set first, since the page picks its way in when it opens.
  scene.TapOn(scene.mainPage()->setBtn->gameObject());
  SettingPage* page = UIManager::Instance().OpenPanels().back()->gameObject().GetComponent<SettingPage>();
  scene.game.Frames(3);
  // After three frames the plane is already at full size while its alpha is still strictly between
  // 0 and 1, which tells a fade from a pop.
  EXPECT_EQ(page->plane->localScale(), glm::vec3(1.0f));
  const CanvasGroup* group = page->plane->gameObject().GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  scene.game.Seconds(0.3f);
  EXPECT_EQ(group->alpha, 1.0f);
}

// At the largest text size the page still fits in every language: no text runs out of its
// rectangle or breaks a word apart.
TEST(SettingPage, EveryTextFitsAtTheLargestSizeInEveryLanguage) {
  SettingsScene scene;
  PlayerSettings::SetTextSize(150);
  for (const LanguageCode& language : LanguageCodes::All()) {
    LocalizationControl::Instance().SetLanguage(language.code);
    SettingPage* page = scene.Open();
    std::vector<Text*> texts;
    page->gameObject().GetComponentsInChildren<Text>(texts, false);
    UISystem::Current().Layout();
    for (Text* text : texts) {
      EXPECT_TRUE(text->fitsRect()) << language.name << ": " << text->gameObject().name() << " \"" << text->text
                                    << "\"";
    }
    page->OnCloseClicked();
    scene.game.Seconds(0.3f);
  }
  LocalizationControl::Instance().SetLanguage(LanguageCodes::English);
}

// The knob of a volume, at either end of its bar, stays clear of the row's name and of the
// value beside it (texts keep inside their rectangles, as the test above holds).
TEST(SettingPage, TheVolumeKnobStaysClearOfTheRowsNameAndItsValue) {
  SettingsScene scene;
  SettingPage* page = scene.Open();
  for (std::string row : {"Music", "Effects"}) {
    auto* slider = scene.Child(page, ("Frame/" + row + "Slider").c_str()).GetComponent<Slider>();
    // The name and the value stay where they are, so their rectangles are taken once; only the
    // knob is measured again for each end of the bar.
    const Rect name = PagesTestScene::ScreenRect(scene.Child(page, ("Frame/" + row + "Label").c_str()));
    const Rect value = PagesTestScene::ScreenRect(scene.Child(page, ("Frame/" + row + "Value").c_str()));
    for (float at : {0.0f, 1.0f}) {
      slider->SetValueWithoutNotify(at);
      // ScreenRect lays the interface out anew, so the knob is read where the new value puts it.
      // Overlap compares strictly: a knob ending at x 100 beside a text starting at x 100 touches
      // it but does not overlap.
      const Rect knob = PagesTestScene::ScreenRect(scene.Child(page, ("Frame/" + row + "Slider/Handle").c_str()));
      EXPECT_FALSE(PagesTestScene::Overlap(knob, name)) << row << " at " << at;
      EXPECT_FALSE(PagesTestScene::Overlap(knob, value)) << row << " at " << at;
    }
  }
}

// A raw value for a store key, written past the setters of PlayerSettings so that the readers have
// to deal with it.
struct StoredValue {
  const char* key;
  int stored;
};

TEST(PlayerSettings, AStoredValueOutsideItsRangeReadsAsItsDefault) {
  SettingsScene scene;
  SettingsStore& store = scene.game.engine().store();
  for (StoredValue bad : {StoredValue{StoreKeys::SoundEnable, 7}, StoredValue{StoreKeys::MusicVolume, 150},
                          StoredValue{StoreKeys::EffectsVolume, -3}, StoredValue{StoreKeys::TextSize, 130},
                          StoredValue{StoreKeys::ReducedMotion, 2}, StoredValue{StoreKeys::NumberNotation, 9}}) {
    store.SetInt(bad.key, bad.stored);
  }
  EXPECT_TRUE(SettingPage::SoundEnable());
  // A bad value is replaced, not pulled to the nearest limit: -3 for the effects reads as 100 and
  // not 0, and a text size of 130 reads as 100 although 125 is closer.
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 100);
  EXPECT_EQ(PlayerSettings::TextSize(), 100);
  EXPECT_FALSE(PlayerSettings::ReducedMotion());
  EXPECT_EQ(PlayerSettings::Notation(), NumUtil::Notation::Short);
}

}  // namespace
}  // namespace cacao::test

namespace cacao::test {
namespace {

TEST(SettingPage, TheSaveLineShowsTheFolderAndTheLastBackupAndBacksUpOnATap) {
  SettingsScene scene;
  SettingPage* page = scene.Open();
  auto text = [&](const char* path) { return scene.Child(page, path).GetComponent<Text>()->text; };
  EXPECT_EQ(text("Frame/SaveLine/SaveFolderPath"), scene.game.dataFolder().string());
  // Every start copies the save before anything else, so a backup is there from the first.
  SaveBackups& backups = scene.game.engine().backups();
  const auto atStart = backups.Newest();
  ASSERT_TRUE(atStart);
  EXPECT_EQ(text("Frame/SaveLine/BackupTime"), "Last backup: " + SaveBackups::TimeText(atStart->made));

  const std::size_t before = backups.List().size();
  scene.TapOn(scene.Child(page, "Frame/SaveLine/BackupBtn"));
  scene.game.Frames(2);
  const auto made = backups.List();
  ASSERT_EQ(made.size(), before + 1);
  EXPECT_EQ(made.front().kind, SaveBackups::Kind::Player);
  EXPECT_TRUE(SaveBackups::IsGood(made.front().file));
  EXPECT_EQ(text("Frame/SaveLine/BackupTime"), "Last backup: " + SaveBackups::TimeText(made.front().made));
  const GlobalGameTip* tip = scene.game.world().FindObjectOfType<GlobalGameTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->txtInfo->text, "A backup of the save was made");

  // A language chosen on the page rewrites the line at once, in that language.
  for (const int code : {LanguageCodes::Japanese, LanguageCodes::Russian, LanguageCodes::English}) {
    LocalizationControl::Instance().SetLanguage(code);
    scene.game.Frames(1);
    std::string line(LocalizationControl::Instance().GetString(LocalizationIds::ui_settings_last_backup));
    LocalizationText::ReplaceParams(line, {SaveBackups::TimeText(made.front().made)});
    EXPECT_EQ(text("Frame/SaveLine/BackupTime"), line) << code;
  }
}

}  // namespace
}  // namespace cacao::test
