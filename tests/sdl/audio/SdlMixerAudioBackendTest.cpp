/*
 * Runs the audio backend on a real SDL_mixer and compares what the backend says about a voice with
 * what the mixer reports for the same channel or music stream. Play hands out a voice that sounds
 * on a channel, on the one music stream, or nowhere when the channels are used up. The backend's
 * own clock, moved by Update, decides when a voice ends, so the tests pass seconds to Update and
 * do not wait. The last test swaps in the silent backend, which keeps the same clock.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "sdl/audio/SdlMixerAudioBackend.h"
#include "support/WavBytes.h"

namespace cacao {
namespace {

using test::MakeClip;

// A real mixer on SDL's dummy device, which discards the sound (CTest sets it; so do we when the
// binary is run by hand on a machine without sound).
class SdlMixerAudioBackendTest : public ::testing::Test {
 protected:
  // The last argument 0 keeps a driver that is already set, and the variable has to be in place
  // before the mixer opens. A failed assertion here skips the test's body, so the tests can use
  // the pointer without checking it.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    audio = SdlMixerAudioBackend::Open(error);
    ASSERT_TRUE(audio) << error;
  }
  std::unique_ptr<SdlMixerAudioBackend> audio;
};

TEST_F(SdlMixerAudioBackendTest, AVoiceSoundsOnAChannelUntilStopped) {
  AudioVoice voice = audio->Play(MakeClip("long", 30.0f), {});
  // The channel number is kept because the voice loses it on Stop: ChannelOf then gives -1, and
  // the mixer could no longer be asked about the channel.
  int channel = audio->ChannelOf(voice);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Playing(channel), 1);
  audio->Stop(voice);
  EXPECT_EQ(Mix_Playing(channel), 0);
  EXPECT_EQ(audio->ChannelOf(voice), -1);
  EXPECT_FALSE(audio->IsPlaying(voice));
}

// The mixer would repeat the sound for ever; only the clock can end it.
TEST_F(SdlMixerAudioBackendTest, TheClockEndsALoopSwitchedOffOnTheDevice) {
  AudioVoice voice = audio->Play(MakeClip("tune", 0.3f), {.volume = 1.0f, .loop = true});
  int channel = audio->ChannelOf(voice);
  ASSERT_GE(channel, 0);
  // After 0.5 s the 0.3 s tune is 0.2 s into its second round. With looping off, 0.2 s more passes
  // the end of that round, so the voice ends and its channel must be halted.
  audio->Update(0.5f);
  EXPECT_EQ(Mix_Playing(channel), 1);
  audio->SetLoop(voice, false);
  audio->Update(0.2f);
  EXPECT_FALSE(audio->IsPlaying(voice));
  EXPECT_EQ(Mix_Playing(channel), 0);
}

// The device played the clip out once (simulated by halting it); the clock says the voice now
// loops, so the next update starts it sounding again.
TEST_F(SdlMixerAudioBackendTest, ALoopSwitchedOnAfterTheDeviceFellSilentSoundsAgain) {
  AudioVoice voice = audio->Play(MakeClip("tune", 1.0f), {});
  AudioVoice music = audio->Play(MakeClip("bgm", 1.0f), {.volume = 1.0f, .loop = false, .stream = true});
  audio->SetLoop(voice, true);
  audio->SetLoop(music, true);
  Mix_HaltChannel(audio->ChannelOf(voice));
  Mix_HaltMusic();
  // A step this short leaves both voices well inside their 1 s clips by the clock, so the silent
  // device is what has to change. The channel is asked for again afterwards, as the restarted
  // sound need not be on the old one.
  audio->Update(0.01f);
  int channel = audio->ChannelOf(voice);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Playing(channel), 1);
  EXPECT_TRUE(audio->OnMusicStream(music));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// SDL_mixer plays one piece of music at a time, so the stream option is a wish and not a promise.
// The second voice falls back to a channel, and stopping the first must not disturb it.
TEST_F(SdlMixerAudioBackendTest, OneVoiceHasTheMusicStreamAndTheNextGoesToAChannel) {
  AudioVoice music = audio->Play(MakeClip("bgm", 30.0f), {.volume = 1.0f, .loop = true, .stream = true});
  AudioVoice second = audio->Play(MakeClip("other", 30.0f), {.volume = 1.0f, .loop = true, .stream = true});
  EXPECT_TRUE(audio->OnMusicStream(music));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_FALSE(audio->OnMusicStream(second));
  EXPECT_GE(audio->ChannelOf(second), 0);
  audio->Stop(music);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_TRUE(audio->IsPlaying(second));
}

// There are two separate pauses, one for a single voice and one for everything. Lifting the
// general one must not wake a voice that was paused by itself, and a paused voice still counts as
// playing.
TEST_F(SdlMixerAudioBackendTest, PausingEverythingHoldsTheDeviceAndKeepsOwnPauses) {
  AudioVoice held = audio->Play(MakeClip("held", 30.0f), {});
  AudioVoice running = audio->Play(MakeClip("running", 30.0f), {});
  AudioVoice music = audio->Play(MakeClip("bgm", 30.0f), {.volume = 1.0f, .loop = true, .stream = true});
  audio->SetVoicePaused(held, true);
  audio->SetPaused(true);
  EXPECT_EQ(Mix_Paused(audio->ChannelOf(running)), 1);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_TRUE(audio->IsPlaying(music));
  audio->SetPaused(false);
  EXPECT_EQ(Mix_Paused(audio->ChannelOf(running)), 0);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_Paused(audio->ChannelOf(held)), 1);
  // A voice started while everything is held starts held.
  audio->SetPaused(true);
  AudioVoice late = audio->Play(MakeClip("late", 30.0f), {});
  EXPECT_EQ(Mix_Paused(audio->ChannelOf(late)), 1);
}

// The mixer's full volume is 128, and passing -1 reads a volume without changing it. The voice
// gives 0.5 x 128 = 64, then 32 with the master at 0.5, and 64 again once its own volume is 1. The
// music at 1.0 follows the same rule and gives 64 under the halved master.
TEST_F(SdlMixerAudioBackendTest, ChannelVolumeIsTheVoiceVolumeTimesTheMaster) {
  AudioVoice voice = audio->Play(MakeClip("v", 30.0f), {.volume = 0.5f});
  audio->Play(MakeClip("m", 30.0f), {.volume = 1.0f, .loop = true, .stream = true});
  int channel = audio->ChannelOf(voice);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  audio->SetMasterVolume(0.5f);
  EXPECT_EQ(Mix_Volume(channel, -1), 32);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  audio->SetVolume(voice, 1.0f);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  audio->SetMasterVolume(0.0f);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(SdlMixerAudioBackendTest, MoreVoicesThanChannelsStillRunOnTheClock) {
  // Eight voices more than there are channels. They stay silent but count as active, and the 1.1 s
  // step ends them together with the heard ones, since the clips last 1 s.
  const int count = SdlMixerAudioBackend::kChannels + 8;
  std::vector<AudioVoice> voices;
  for (int i = 0; i < count; ++i) voices.push_back(audio->Play(MakeClip("crowd", 1.0f), {}));
  int heard = 0;
  for (const auto& voice : voices) {
    EXPECT_TRUE(audio->IsPlaying(voice));
    heard += audio->ChannelOf(voice) >= 0 ? 1 : 0;
  }
  EXPECT_EQ(heard, SdlMixerAudioBackend::kChannels);
  EXPECT_EQ(audio->ActiveVoices(), count);
  audio->Update(1.1f);
  EXPECT_EQ(audio->ActiveVoices(), 0);
  for (int channel = 0; channel < SdlMixerAudioBackend::kChannels; ++channel) EXPECT_EQ(Mix_Playing(channel), 0);
}

// SDL_mixer's own reader and ours must agree on every shipped sound, and the device must take
// what our reader made of it.
TEST_F(SdlMixerAudioBackendTest, TheShippedSoundsReadTheSameInTheMixerAndTheEngine) {
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // Mix_LoadWAV converts a sound to the device's format, so its byte length must be divided by the
  // device's figures and not the file's. For 16-bit stereo a frame is 2 x 16 / 8 = 4 bytes, and at
  // 44100 Hz a second is 176400 bytes.
  const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  for (const char* path : {"Audio/bgm", "Audio/ui_open", "Audio/ui_close", "Audio/ui_upgrade",
                           "Audio/ui_building_upgrade", "Audio/ui_cash_claim", "Audio/ui_click"}) {
    auto clip = AudioClipLoader::Load(path);
    ASSERT_TRUE(clip) << path;
    Mix_Chunk* chunk = Mix_LoadWAV(Resources::FileOf(path, ".wav").c_str());
    ASSERT_TRUE(chunk) << path << ": " << Mix_GetError();
    float mixerSeconds = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * rate);
    // The chunk belongs to this test and is freed once its length has been read. The comparison
    // after it allows 10 ms for rounding in the conversion.
    Mix_FreeChunk(chunk);
    EXPECT_NEAR(mixerSeconds, clip->length(), 0.01f) << path;
    AudioVoice voice = audio->Play(clip, {});
    EXPECT_GE(audio->ChannelOf(voice), 0) << path;
    audio->Stop(voice);
  }
}

// Stands outside the fixture, whose SetUp would open a working mixer first. The driver variable is
// restored before the first assertion, so a failure cannot leave the bad name behind for later
// tests.
TEST(SdlMixerAudioBackendFallback, NoDeviceMeansTheSilentBackendAndOneLogLine) {
  std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  auto audio = SdlMixerAudioBackend::OpenOrSilent();
  if (saved.empty()) {
    unsetenv("SDL_AUDIODRIVER");
  } else {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  ASSERT_TRUE(audio);
  EXPECT_TRUE(dynamic_cast<SilentAudioBackend*>(audio.get()));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("No sound device"));
  // The fallback still keeps time, so the game runs the same.
  AudioVoice voice = audio->Play(MakeClip("pop", 0.5f), {});
  audio->Update(0.6f);
  EXPECT_FALSE(audio->IsPlaying(voice));
}

}  // namespace
}  // namespace cacao
