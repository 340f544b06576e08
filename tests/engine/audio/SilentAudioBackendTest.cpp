/*
 * Exercises SilentAudioBackend directly, with no game around it. Play hands out a voice handle,
 * Update moves the clock by the seconds given, and queries on the handle show whether the voice
 * still runs and where it stands. Each test makes its own backend, so no voice carries over to the
 * next. Most steps are single large updates; Step is used where many small frames matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/SilentAudioBackend.h"
#include "support/WavBytes.h"

namespace cacao {
namespace {

using test::MakeClip;

// Steps like the engine does: many frames of 1/60 s.
void Step(AudioBackend& audio, float seconds) {
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 0.2 s gives 12 frames.
  int frames = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int i = 0; i < frames; ++i) audio.Update(1.0f / 60.0f);
}

TEST(SilentAudioBackend, AOneShotPlaysForItsLengthThenEnds) {
  SilentAudioBackend audio;
  AudioVoice voice = audio.Play(MakeClip("pop", 0.5f), {});
  EXPECT_TRUE(audio.IsPlaying(voice));
  Step(audio, 0.25f);
  EXPECT_NEAR(audio.Time(voice), 0.25f, 1e-4f);
  // The total is now 27 frames or 0.45 s, just short of the end; the next 6 frames bring it to
  // 0.55 s.
  Step(audio, 0.2f);
  EXPECT_TRUE(audio.IsPlaying(voice));
  Step(audio, 0.1f);
  EXPECT_FALSE(audio.IsPlaying(voice));
  // A handle whose voice has ended reads as time 0, not as the clip's length.
  EXPECT_EQ(audio.Time(voice), 0.0f);
  EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(SilentAudioBackend, ALoopWrapsAroundAndNeverEnds) {
  SilentAudioBackend audio;
  AudioVoice voice = audio.Play(MakeClip("tune", 1.0f), {.volume = 1.0f, .loop = true});
  // One update may pass the end more than once: 2.5 s in a 1 s clip wraps twice and leaves 0.5 s.
  audio.Update(2.5f);
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_NEAR(audio.Time(voice), 0.5f, 1e-4f);
  // Switching the loop off lets the current round finish.
  audio.SetLoop(voice, false);
  // The position goes from 0.5 s to 0.9 s here and would reach 1.1 s below, where the voice ends.
  audio.Update(0.4f);
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Update(0.2f);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(SilentAudioBackend, PausingEverythingHoldsVoicesWhichStillCountAsPlaying) {
  SilentAudioBackend audio;
  AudioVoice voice = audio.Play(MakeClip("pop", 1.0f), {});
  audio.Update(0.5f);
  audio.SetPaused(true);
  audio.Update(10.0f);
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_NEAR(audio.Time(voice), 0.5f, 1e-4f);
  audio.SetPaused(false);
  audio.Update(0.6f);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(SilentAudioBackend, AVoiceHeldOnItsOwnIsNotPlayingButResumesWhereItWas) {
  SilentAudioBackend audio;
  AudioVoice voice = audio.Play(MakeClip("pop", 1.0f), {});
  audio.Update(0.3f);
  audio.SetVoicePaused(voice, true);
  audio.Update(5.0f);
  EXPECT_FALSE(audio.IsPlaying(voice));
  // A held voice still occupies the backend, so the active count includes it although IsPlaying is
  // false.
  EXPECT_EQ(audio.ActiveVoices(), 1);
  audio.SetVoicePaused(voice, false);
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_NEAR(audio.Time(voice), 0.3f, 1e-4f);
}

TEST(SilentAudioBackend, AStaleHandleNeverControlsTheVoiceThatReusedItsSlot) {
  SilentAudioBackend audio;
  AudioVoice first = audio.Play(MakeClip("a", 1.0f), {});
  audio.Stop(first);
  AudioVoice second = audio.Play(MakeClip("b", 1.0f), {.volume = 0.5f});
  // The slot must really be reused here, or the stale-handle checks below would prove nothing.
  EXPECT_EQ(first.slot, second.slot);
  EXPECT_FALSE(audio.IsPlaying(first));
  audio.Stop(first);
  audio.SetVolume(first, 1.0f);
  EXPECT_TRUE(audio.IsPlaying(second));
  EXPECT_EQ(audio.Volume(second), 0.5f);
}

TEST(SilentAudioBackend, KeepsVolumesAndTimesInRangeAndIgnoresAbsentClips) {
  SilentAudioBackend audio;
  // A null clip gives an unset handle and no voice.
  EXPECT_FALSE(audio.Play(nullptr, {}).IsSet());
  AudioVoice voice = audio.Play(MakeClip("a", 1.0f), {.volume = 3.0f});
  EXPECT_EQ(audio.Volume(voice), 1.0f);
  audio.SetVolume(voice, -1.0f);
  EXPECT_EQ(audio.Volume(voice), 0.0f);
  audio.SetMasterVolume(2.0f);
  EXPECT_EQ(audio.MasterVolume(), 1.0f);
  // A broken frame time (negative, not a number) leaves every voice where it was.
  audio.Update(0.25f);
  audio.Update(-1.0f);
  audio.Update(std::numeric_limits<float>::quiet_NaN());
  EXPECT_NEAR(audio.Time(voice), 0.25f, 1e-6f);
}

TEST(SilentAudioBackend, AnEmptyClipEndsOnTheNextStepEvenWhenLooping) {
  SilentAudioBackend audio;
  // A zero-length clip counts as playing until the first update. It has no length to wrap around,
  // so the loop flag must not keep it alive.
  AudioVoice voice = audio.Play(MakeClip("nothing", 0.0f), {.volume = 1.0f, .loop = true});
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Update(1.0f / 60.0f);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(SilentAudioBackend, AnHourOfLoopingKeepsThePositionExact) {
  SilentAudioBackend audio;
  AudioVoice voice = audio.Play(MakeClip("tune", 10.0f), {.volume = 1.0f, .loop = true});
  // 216000 updates make 360 rounds of the 10 s clip, so the ideal final position is 0.
  for (int i = 0; i < 3600 * 60; ++i) audio.Update(1.0f / 60.0f);
  // 1/60 in float is a hair over 1/60; an hour of it lands within a millisecond of 0.
  float t = audio.Time(voice);
  // A tiny error in either direction lands just after 0 or just before 10, so both ends are
  // accepted.
  EXPECT_TRUE(t < 0.01f || t > 9.99f) << t;
}

}  // namespace
}  // namespace cacao
