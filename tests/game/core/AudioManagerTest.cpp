/*
 * Runs the game's AudioManager in an engine stepped frame by frame, on WAV files of known length
 * written to a temporary folder, and checks what each call leaves behind. Effects and tracks
 * become children of the manager's object, while the background tune plays on a source of that
 * object itself, so child counts leave it out. Tracks can also be looked up by id and by path, and
 * both lookups must agree. Timed checks sit slightly before and after the expected moment, because
 * time moves in whole frames. Objects that are stopped need one more frame before they are gone.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/AudioManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/WavBytes.h"

namespace cacao {
namespace {

using test::MakeClip;

// The standard text of a random (version 4) id: 8-4-4-4-12 lowercase hex digits.
bool IsGuidText(const std::string& text) {
  // 32 digits and 4 dashes make 36. Checking the length first keeps the fixed indexes below, 14
  // and 19, inside the string.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // One comparison catches both a dash missing from its place and a dash standing anywhere else.
    if (dash != (text[i] == '-')) return false;
    // The cast matters: the cctype functions are undefined for a negative char.
    if (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    if (!dash && std::isupper(static_cast<unsigned char>(text[i]))) return false;
  }
  // Index 14 opens the third group and holds the version, 4. Index 19 opens the fourth group,
  // whose top two bits are fixed to 10, which leaves only 8, 9, a or b.
  return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

// A real engine stepped at 1/60 s, on a resources folder with sounds of known lengths.
class AudioManagerTest : public ::testing::Test {
 protected:
  // The game member already exists when this runs, so Instance() makes the manager in a live
  // world. The root points at the temporary folder before a test asks for a sound.
  void SetUp() override {
    test::WriteFile(assets.path() / "Audio/two.wav", test::MakeWavSeconds(2.0f));
    test::WriteFile(assets.path() / "Audio/half.wav", test::MakeWavSeconds(0.5f));
    test::WriteFile(assets.path() / "Audio/bgm.wav", test::MakeWavSeconds(4.0f));
    test::WriteFile(assets.path() / "Audio/other_bgm.wav", test::MakeWavSeconds(3.0f));
    Resources::SetRoot(assets.path());
    manager = AudioManager::Instance();
  }
  // Runs before the members are destroyed, so the resources root no longer names the temporary
  // folder when that object goes.
  void TearDown() override { Resources::SetRoot(Resources::DefaultRoot()); }

  // Counts direct children only. Tests that stop something step a frame before counting.
  std::size_t Children() const { return manager->transform().children().size(); }
  GameObject* Child(std::size_t i) const { return &manager->transform().children().at(i)->gameObject(); }
  // Counts the background tune as well, and voices held by a pause, unlike Children().
  int Voices() const { return AudioSystem::Current().backend().ActiveVoices(); }

  // Declared first, so it is built before the other members and destroyed after them.
  test::TestGame game;
  test::TempFolder assets{"cacao-sounds"};
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, MadeOnFirstUseAsOnePersistentManagerWithItsOwnLoopingSource) {
  EXPECT_EQ(manager->gameObject().name(), "[AudioManager]");
  EXPECT_EQ(AudioManager::Instance(), manager);
  AudioSource* bgm = manager->BgmAudioSource();
  ASSERT_TRUE(bgm);
  EXPECT_EQ(&bgm->gameObject(), &manager->gameObject());
  EXPECT_TRUE(bgm->loop());
  EXPECT_FALSE(bgm->isPlaying());

  // A second manager (say, authored in a scene) removes its own object at the end of the frame.
  GameObject* stray = game.world().Create("Stray");
  stray->AddComponent<AudioManager>();
  // The Ref turns false once the object is destroyed; the raw pointer would be left dangling after
  // the frame.
  Ref<GameObject> strayRef(stray);
  EXPECT_EQ(AudioManager::Instance(), manager);
  game.Frames(1);
  EXPECT_FALSE(strayRef);

  // The temporary folder holds nothing but sounds, so loading a scene needs the default root
  // again.
  Resources::SetRoot(Resources::DefaultRoot());
  ASSERT_TRUE(game.LoadScene(0));
  EXPECT_EQ(AudioManager::Instance(), manager) << "the manager survives scene loads";

  // From here on the fixture's manager pointer is stale; only the remade one may be used.
  game.world().DestroyImmediate(&manager->gameObject());
  AudioManager* remade = AudioManager::Instance();
  ASSERT_TRUE(remade);
  EXPECT_EQ(remade->gameObject().name(), "[AudioManager]");
  EXPECT_TRUE(remade->BgmAudioSource());
}

TEST_F(AudioManagerTest, AnEffectPlaysAtOnceAndGoesHalfASecondAfterItsClip) {
  // The life is 0.5 s of clip plus 0.5 s, 1.0 s in all, so the checks at 0.95 s and 1.05 s lie on
  // either side of it.
  manager->PlaySoundEffect("Audio/half");
  ASSERT_EQ(Children(), 1u);
  Ref<GameObject> effect(Child(0));
  EXPECT_EQ(effect->name(), "Audio/half");
  EXPECT_TRUE(effect->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(effect->GetComponent<AudioSource>()->loop());
  game.Seconds(0.95f);
  EXPECT_TRUE(effect);
  game.Seconds(0.1f);
  EXPECT_FALSE(effect);
}

TEST_F(AudioManagerTest, ADelayedEffectWaitsThenLivesForItsClipPlusHalfASecond) {
  // The second argument is the volume, the third the delay. The effect lives 1.0 + 2.0 + 0.5 = 3.5
  // s from the call, and the steps below reach 0.95, 1.05, 3.4 and 3.55 s.
  manager->PlaySoundEffect("Audio/two", 1.0f, 1.0f);
  ASSERT_EQ(Children(), 1u);
  Ref<GameObject> effect(Child(0));
  Ref<AudioSource> source(effect->GetComponent<AudioSource>());
  game.Seconds(0.95f);
  EXPECT_FALSE(source->isPlaying());
  game.Seconds(0.1f);
  EXPECT_TRUE(source->isPlaying());
  game.Seconds(2.35f);  // 3.4 s after the call
  EXPECT_TRUE(effect);
  game.Seconds(0.15f);  // 3.55 s
  EXPECT_FALSE(effect);
}

TEST_F(AudioManagerTest, WhileMutedEffectsMakeNothingAndNothingIsLeftForLater) {
  AudioListener::SetVolume(0.0f);
  manager->PlaySoundEffect("Audio/two");
  manager->PlaySoundEffect("Audio/two", 1.0f, 0.5f);
  manager->PlaySoundEffect(MakeClip("click", 0.1f));
  // Muted does not mean exactly zero: a volume as small as 0.009 still makes no effect.
  AudioListener::SetVolume(0.009f);
  manager->PlaySoundEffect("Audio/two");
  EXPECT_EQ(Children(), 0u);
  AudioListener::SetVolume(1.0f);
  // One second outlasts the 0.5 s delay asked for above, so a delayed effect kept back while muted
  // would have shown itself by now.
  game.Seconds(1.0f);
  EXPECT_EQ(Children(), 0u);
  EXPECT_EQ(Voices(), 0);
  manager->PlaySoundEffect("Audio/two");
  EXPECT_EQ(Children(), 1u) << "sound on again plays new effects";
}

TEST_F(AudioManagerTest, MissingEffectsAreLoggedMissingMusicIsNot) {
  LogCapture log;
  manager->PlaySoundEffect("Audio/nope");
  EXPECT_EQ(log.Count("Sound not found: Audio/nope"), 1);
  EXPECT_FALSE(manager->PlayMusic("Audio/nope", 1.0f, true, true, true));
  manager->PlayBgMusic("Audio/nope", true, true, true);
  // Checked after both music calls, so the single line is the effect's error and neither music
  // call added one.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].first, LogLevel::Error);
  EXPECT_EQ(Children(), 0u);
}

TEST_F(AudioManagerTest, StreamedFilesLoadNothingAndReportNothing) {
  // Both files exist in the folder, so the empty results below come from this setting and not from
  // a missing sound.
  manager->loadPath = AudioManager::LoadPath::StreamingAssets;
  LogCapture log;
  manager->PlaySoundEffect("Audio/two");
  EXPECT_FALSE(manager->PlayMusic("Audio/two", 1.0f, true, true, true));
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  EXPECT_EQ(Children(), 0u);
  EXPECT_FALSE(manager->BgmAudioSource()->isPlaying());
  EXPECT_TRUE(log.lines().empty());
  // The clip forms do not load, so they still play.
  manager->PlaySoundEffect(MakeClip("click", 0.1f));
  EXPECT_EQ(Children(), 1u);
}

TEST_F(AudioManagerTest, TheSearchPathGoesFirstOnlyWhenAskedFor) {
  manager->searchPath = "Audio/";
  // The last argument puts searchPath in front: "Audio/" and "half" give "Audio/half". The child
  // is still named by the path as passed, "half".
  manager->PlaySoundEffect("half", 1.0f, 0.0f, true);
  ASSERT_EQ(Children(), 1u);
  EXPECT_EQ(Child(0)->name(), "half");
  LogCapture log;
  manager->PlaySoundEffect("half", 1.0f, 0.0f, false);
  EXPECT_TRUE(log.Contains("Sound not found: half"));
  manager->PlaySoundEffect("Audio/half", 1.0f, 0.0f, false);
  EXPECT_EQ(Children(), 2u);
}

TEST_F(AudioManagerTest, BackgroundMusicContinuesTheSameClipAndReplacesAnother) {
  // The first flag is the loop setting and the second is isContinue.
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  AudioSource* bgm = manager->BgmAudioSource();
  EXPECT_TRUE(bgm->isPlaying());
  game.Seconds(1.0f);
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  EXPECT_NEAR(bgm->time(), 1.0f, 0.02f) << "continued, not restarted";
  manager->PlayBgMusic("Audio/bgm", true, false, true);
  EXPECT_EQ(bgm->time(), 0.0f) << "without isContinue it starts over";
  manager->PlayBgMusic("Audio/other_bgm", true, true, true);
  EXPECT_EQ(bgm->clip()->resourcePath(), "Audio/other_bgm");
  EXPECT_EQ(bgm->time(), 0.0f);
  // Ten seconds is more than three lengths of the 3 s tune, so a tune that played once would have
  // ended.
  game.Seconds(10.0f);
  EXPECT_TRUE(bgm->isPlaying()) << "the tune loops";
  EXPECT_EQ(Voices(), 1);
  manager->StopBgMusic();
  EXPECT_FALSE(bgm->isPlaying());
  // A finished one-shot tune is started again even with isContinue.
  manager->PlayBgMusic("Audio/half", false, true, true);
  // 0.6 s runs past the 0.5 s clip. Continuing applies to a clip still playing; one that has ended
  // must start again.
  game.Seconds(0.6f);
  manager->PlayBgMusic("Audio/half", false, true, true);
  EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioManagerTest, TheSamePathTwiceGivesTheFirstTrackAndNoSecondSource) {
  auto first = manager->PlayMusic("Audio/two", 0.5f, true, true, true);
  ASSERT_TRUE(first);
  EXPECT_TRUE(IsGuidText(*first)) << *first;
  AudioSource* track = manager->GetMusicByGUID(*first);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->gameObject().name(), "Music_" + *first);
  EXPECT_EQ(track->volume(), 0.5f);
  EXPECT_EQ(manager->GetMusicByPath("Audio/two"), track);

  // Volume and loop both differ from the first call, so the checks below would show if either were
  // applied to the playing track.
  auto second = manager->PlayMusic("Audio/two", 1.0f, false, false, true);
  EXPECT_EQ(second, first);
  EXPECT_EQ(Children(), 1u);
  EXPECT_EQ(track->volume(), 0.5f) << "volume is not changed";
  EXPECT_TRUE(track->loop()) << "a playing track keeps its loop";

  // A stopped but registered track is played again with the new loop setting.
  track->Stop();
  // The path is still registered after a plain Stop() on the source, so the same id comes back and
  // no new track is made.
  EXPECT_EQ(manager->PlayMusic("Audio/two", 1.0f, false, true, true), first);
  EXPECT_TRUE(track->isPlaying());
  EXPECT_FALSE(track->loop());
}

TEST_F(AudioManagerTest, AOneShotTrackLeavesBothRegistersOnceItStops) {
  auto guid = manager->PlayMusic("Audio/half", 1.0f, false, true, true);
  auto looping = manager->PlayMusic("Audio/two", 1.0f, true, true, true);
  ASSERT_TRUE(guid && looping);
  // Watches the object itself, since clearing the registers alone would not prove that the
  // source's object is gone.
  Ref<GameObject> holder(&manager->GetMusicByGUID(*guid)->gameObject());
  game.Seconds(0.45f);
  EXPECT_TRUE(manager->GetMusicByGUID(*guid));
  // Held by an advertisement it still counts as playing and stays.
  AudioListener::SetPause(true);
  // Far longer than the 0.05 s the clip has left, so a paused source taken for a finished one
  // would be removed here.
  game.Seconds(2.0f);
  EXPECT_TRUE(manager->GetMusicByGUID(*guid));
  AudioListener::SetPause(false);
  // The clip ends within the next 0.05 s; the first fixed step after that removes it.
  game.Frames(3);
  // The three frames before are 0.05 s and bring the clip from 0.45 s to its end; these two leave
  // time for the removal.
  game.Frames(2);
  EXPECT_FALSE(manager->GetMusicByGUID(*guid));
  EXPECT_FALSE(manager->GetMusicByPath("Audio/half"));
  EXPECT_FALSE(holder);
  game.Seconds(5.0f);
  EXPECT_TRUE(manager->GetMusicByGUID(*looping)) << "a looping track stays";
  EXPECT_TRUE(manager->GetMusicByPath("Audio/two"));
}

TEST_F(AudioManagerTest, StoppingByIdOrPathClearsBothRegisters) {
  auto a = manager->PlayMusic("Audio/two", 1.0f, true, true, true);
  auto b = manager->PlayMusic("Audio/bgm", 1.0f, true, true, true);
  // Made from a clip in memory, this track has no path to be found by and is reached through its
  // id.
  auto c = manager->PlayMusic(MakeClip("memory", 5.0f), 1.0f, true, false);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(*a, *b);
  manager->StopMusicByGUID(*a);
  EXPECT_FALSE(manager->GetMusicByGUID(*a));
  EXPECT_FALSE(manager->GetMusicByPath("Audio/two"));
  manager->StopMusicByPath("Audio/bgm");
  EXPECT_FALSE(manager->GetMusicByGUID(*b));
  // An unknown id or path is ignored and must leave the remaining track alone.
  manager->StopMusicByGUID("no-such-id");
  manager->StopMusicByPath("Audio/none");
  EXPECT_TRUE(manager->GetMusicByGUID(*c));
  game.Frames(1);
  EXPECT_EQ(Children(), 1u);
  EXPECT_EQ(Voices(), 1);
  // Playing a stopped path again makes a new track.
  auto again = manager->PlayMusic("Audio/two", 1.0f, true, true, true);
  ASSERT_TRUE(again);
  // A new id shows that stopping released the path; had it stayed registered, the first id would
  // have come back.
  EXPECT_NE(*again, *a);
}

TEST_F(AudioManagerTest, StopSoundEffectTakesTheFirstOneShotWhoseNameHoldsThePath) {
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  auto track = manager->PlayMusic("Audio/two", 1.0f, true, true, true);
  manager->PlaySoundEffect("Audio/two");
  manager->PlaySoundEffect("Audio/two");
  ASSERT_EQ(Children(), 3u);
  // Children stand in the order they were made: the track at 0, the two effects at 1 and 2.
  Ref<GameObject> firstEffect(Child(1));
  manager->StopSoundEffect("two");
  game.Frames(1);
  EXPECT_FALSE(firstEffect);
  EXPECT_EQ(Children(), 2u);
  EXPECT_TRUE(manager->GetMusicByGUID(*track)) << "looping tracks are not effects";
  manager->StopSoundEffect("Audio/bgm");
  EXPECT_TRUE(manager->BgmAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, EffectVolumeScalesBySoundVolumeAndTheSetterOverwritesEveryOtherSource) {
  manager->SetSoundVolume(0.5f);
  // The volume asked for is multiplied by the sound volume: 0.5 x 0.5 = 0.25 here, and 0.8 x 0.5 =
  // 0.4 for the track below.
  manager->PlaySoundEffect("Audio/two", 0.5f);
  EXPECT_FLOAT_EQ(Child(0)->GetComponent<AudioSource>()->volume(), 0.25f);
  auto track = manager->PlayMusic("Audio/bgm", 0.8f, true, true, true);
  EXPECT_FLOAT_EQ(manager->GetMusicByGUID(*track)->volume(), 0.4f);
  manager->SetBgMusicVolume(0.7f);
  Child(0)->SetActive(false);

  // The setter writes 0.9 as it is, without the volume each sound was started with: scaling would
  // give 0.45 for the effect. The background tune keeps its own 0.7.
  manager->SetSoundVolume(0.9f);
  EXPECT_FLOAT_EQ(Child(0)->GetComponent<AudioSource>()->volume(), 0.9f) << "inactive ones too";
  EXPECT_FLOAT_EQ(manager->GetMusicByGUID(*track)->volume(), 0.9f);
  EXPECT_FLOAT_EQ(manager->bgMusicVolume(), 0.7f);
  EXPECT_FLOAT_EQ(manager->soundVolume(), 0.9f);
}

TEST_F(AudioManagerTest, StopAllEndsTracksAndEffectsDelayedOnesIncluded) {
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  auto track = manager->PlayMusic("Audio/two", 1.0f, true, true, true);
  manager->PlaySoundEffect("Audio/two");
  manager->PlaySoundEffect("Audio/half", 1.0f, 0.5f);
  // False spares the background tune, true at the end stops it too. The registers are clear at
  // once, while the children are counted after a frame.
  manager->StopAll(false);
  EXPECT_FALSE(manager->GetMusicByGUID(*track));
  EXPECT_FALSE(manager->GetMusicByPath("Audio/two"));
  game.Frames(1);
  EXPECT_EQ(Children(), 0u);
  game.Seconds(1.0f);
  EXPECT_EQ(Voices(), 1) << "only the background tune, the delayed effect never starts";
  EXPECT_TRUE(manager->BgmAudioSource()->isPlaying());
  manager->StopAll(true);
  EXPECT_FALSE(manager->BgmAudioSource()->isPlaying());
}

// An advertisement pauses all sound and stops game time: effects neither play on nor expire.
TEST_F(AudioManagerTest, TheMasterVolumeIsTheEnginesAndPauseHoldsEverything) {
  manager->SetVolume(0.25f);
  EXPECT_EQ(AudioListener::volume(), 0.25f);
  EXPECT_EQ(manager->volume(), 0.25f);
  manager->PlayBgMusic("Audio/bgm", true, true, true);
  manager->PlaySoundEffect("Audio/half");
  AudioListener::SetPause(true);
  // The pause holds the sound and the zero time scale holds the effect's countdown. The 3 s
  // stepped below would otherwise outlast its 1.0 s life.
  Time::SetTimeScale(0.0f);
  game.Seconds(3.0f);
  EXPECT_EQ(Voices(), 2);
  EXPECT_EQ(Children(), 1u);
  EXPECT_EQ(manager->BgmAudioSource()->time(), 0.0f);
  AudioListener::SetPause(false);
  Time::SetTimeScale(1.0f);
  // Nothing elapsed while held, so the effect still has its full 0.5 + 0.5 = 1.0 s to run, which
  // 1.1 s covers.
  game.Seconds(1.1f);
  EXPECT_EQ(Children(), 0u);
}

}  // namespace
}  // namespace cacao
