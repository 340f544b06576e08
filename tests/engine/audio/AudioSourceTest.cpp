/*
 * These tests drive AudioSource components inside a TestGame and compare what a source reports
 * with the number of voices its backend holds. A typical test builds a source with MakeSource,
 * starts it, steps the game with Frames and then reads isPlaying, time or Voices. The expected
 * times count a frame as 1/60 s, so 30 frames are half a second. Frame counts are chosen to run
 * clearly past or stop clearly short of a clip's end. AudioListener, AudioSystem and Time are
 * reached through static calls, so a change made there affects every source in the game.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/TestGame.h"
#include "support/WavBytes.h"

namespace cacao {
namespace {

using test::MakeClip;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The component joins a live object before its clip is set, so passing true for playOnAwake does
  // not start the sound here; callers still have to call Play.
  AudioSource* MakeSource(float seconds, bool playOnAwake = false) {
    GameObject* go = game.world().Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(playOnAwake);
    source->SetClip(MakeClip("beep", seconds));
    return source;
  }
  // The current backend is looked up on every call, so a count taken after a backend change or a
  // restart describes the backend then in place.
  int Voices() { return AudioSystem::Current().backend().ActiveVoices(); }
  test::TestGame game;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfRealTimeEvenWithTheGameStopped) {
  AudioSource* source = MakeSource(1.0f);
  source->Play();
  Time::SetTimeScale(0.0f);  // an advertisement freezes the game, not the sound
  game.Frames(30);
  EXPECT_TRUE(source->isPlaying());
  // The tolerance of 0.02 s is slightly more than one frame (about 0.0167 s).
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);
  // This makes 61 frames, about 1.017 s: one frame past the clip's end, so rounding in the summed
  // steps cannot decide the result.
  game.Frames(31);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Voices(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndKeepsOneVoice) {
  AudioSource* source = MakeSource(2.0f);
  source->Play();
  game.Frames(60);
  // Only 1 s of the 2 s clip has passed, so the first voice is still running; a count of one shows
  // it was replaced, not joined by another.
  source->Play();
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(Voices(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndTheGlobalPauseStillCountsAsPlaying) {
  AudioSource* source = MakeSource(2.0f);
  source->Play();
  game.Frames(30);
  source->Pause();
  // 120 frames last as long as the whole clip, so a pause that let time run on would have ended
  // it.
  game.Frames(120);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);

  AudioListener::SetPause(true);
  game.Frames(300);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);
  AudioListener::SetPause(false);
  // About 1.5 s of the clip remain and 100 frames last about 1.67 s, enough to finish it.
  game.Frames(100);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingSilencesAndPlayOnAwakeStartsAgainOnEnable) {
  AudioSource* awake = MakeSource(5.0f, true);
  awake->Play();  // the clip came after the enable, so start it by hand once
  AudioSource* manual = MakeSource(5.0f, false);
  manual->Play();
  // Both sources move 1 s in, so the later time of 0 shows a fresh start and not a resumed voice.
  game.Frames(60);
  awake->gameObject().SetActive(false);
  manual->gameObject().SetActive(false);
  EXPECT_FALSE(awake->isPlaying());
  EXPECT_FALSE(manual->isPlaying());
  manual->Play();  // a source that is off cannot play
  EXPECT_FALSE(manual->isPlaying());
  awake->gameObject().SetActive(true);
  manual->gameObject().SetActive(true);
  EXPECT_TRUE(awake->isPlaying());
  EXPECT_EQ(awake->time(), 0.0f);
  EXPECT_FALSE(manual->isPlaying());
}

TEST_F(AudioSourceTest, ANewClipOrADestroyedObjectEndsTheVoice) {
  AudioSource* source = MakeSource(5.0f);
  source->Play();
  // Setting a clip stops the old sound without starting the new one, hence the second Play below.
  source->SetClip(MakeClip("other", 5.0f));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_EQ(Voices(), 1);
  game.world().Destroy(&source->gameObject());
  // The count is read only after a frame has run, so the test does not demand that Destroy release
  // the voice at once.
  game.Frames(1);
  EXPECT_EQ(Voices(), 0);
}

TEST_F(AudioSourceTest, VolumeAndLoopReachTheBackendWhilePlaying) {
  AudioSource* source = MakeSource(0.5f);
  source->Play();
  source->SetVolume(0.25f);
  source->SetLoop(true);
  // 90 frames are 1.5 s, three times the clip's length, so the voice survives only if the loop
  // flag set after Play reached it.
  game.Frames(90);
  EXPECT_TRUE(source->isPlaying());
  // The cast to a reference throws if the backend is of another type, which fails the test instead
  // of skipping the check.
  auto& silent = dynamic_cast<SilentAudioBackend&>(AudioSystem::Current().backend());
  AudioVoice voice = silent.Play(MakeClip("probe", 1.0f), {});
  EXPECT_EQ(Voices(), 2);
  silent.Stop(voice);
  source->SetVolume(7.0f);
  EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, AuthoredSourcesLoadTheirClipAndCopiesKeepIt) {
  test::TempFolder assets("cacao-audio-assets");
  test::WriteFile(assets.path() / "Audio/click.wav", test::MakeWavSeconds(0.5f));
  std::filesystem::create_directories(assets.path() / "UI");
  // The stream is a temporary, closed at the end of this statement, so the JSON is complete on
  // disk before the template is loaded.
  std::ofstream(assets.path() / "UI/Button.json")
      << R"({"name": "Button", "components": [{"type": "AudioSource", "clip": "Audio/click", "volume": 0.5,
            "loop": true, "playOnAwake": true}]})";
  Resources::SetRoot(assets.path());
  const Template* button = Resources::LoadTemplate("UI/Button");
  ASSERT_TRUE(button);
  GameObject* made = game.world().Instantiate(*button);
  Resources::SetRoot(Resources::DefaultRoot());
  auto* source = made->GetComponent<AudioSource>();
  ASSERT_TRUE(source && source->clip());
  EXPECT_EQ(source->clip()->resourcePath(), "Audio/click");
  EXPECT_EQ(source->volume(), 0.5f);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake starts an authored clip";

  // This clip is made in memory and written to no file here, so the copy has to share it instead
  // of loading it by path.
  AudioSource* memory = MakeSource(3.0f);
  GameObject* copy = game.world().Instantiate(memory->gameObject());
  EXPECT_EQ(copy->GetComponent<AudioSource>()->clip(), memory->clip());
  GameObject* copyOfAuthored = game.world().Instantiate(*made);
  EXPECT_EQ(copyOfAuthored->GetComponent<AudioSource>()->clip(), source->clip());
}

TEST_F(AudioSourceTest, ANewRunStartsAtFullVolumeUnpausedAndSilent) {
  // A running voice, zero volume and a pause all differ from the expected fresh state, so each
  // check depends on Restart.
  MakeSource(5.0f)->Play();
  AudioListener::SetVolume(0.0f);
  AudioListener::SetPause(true);
  game.Restart();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(Voices(), 0);
}

TEST_F(AudioSourceTest, ChangingTheBackendKeepsVolumeAndPauseAndEndsOldVoices) {
  AudioSource* source = MakeSource(5.0f);
  source->Play();
  AudioListener::SetVolume(0.3f);
  AudioListener::SetPause(true);
  AudioSystem::Current().SetBackend(std::make_unique<SilentAudioBackend>());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
  EXPECT_TRUE(AudioListener::pause());
  // A fresh voice in the new backend is never mistaken for the old one.
  MakeSource(5.0f)->Play();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace cacao
