#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "sdl/audio/MixerClipCache.h"

namespace cacao {

// Sound through SDL2_mixer. The silent backend inside is the authority on every voice (so
// play state is the same as without a device); this class mirrors it onto mixer channels and
// the one music stream: starting, holding, volume, and halting a channel when its voice ends.
class SdlMixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the default device; absent, with the reason in `error`, when there is none.
  static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
  // The game's choice: the device when one opens, else the silent backend and one log line.
  static std::unique_ptr<AudioBackend> OpenOrSilent();

  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(AudioVoice voice) override;
  void StopAll() override;
  void SetVoicePaused(AudioVoice voice, bool paused) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetLoop(AudioVoice voice, bool loop) override;
  bool IsPlaying(AudioVoice voice) const override { return clock_.IsPlaying(voice); }
  float Time(AudioVoice voice) const override { return clock_.Time(voice); }
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return clock_.MasterVolume(); }
  void SetPaused(bool paused) override;
  bool Paused() const override { return clock_.Paused(); }
  void Update(float realDeltaSeconds) override;
  int ActiveVoices() const override { return clock_.ActiveVoices(); }

  // Where a voice sounds: its mixer channel (-1 for none) and whether it has the stream.
  int ChannelOf(AudioVoice voice) const;
  bool OnMusicStream(AudioVoice voice) const { return voice.IsSet() && musicOwner_ == voice; }

 private:
  SdlMixerAudioBackend();

  bool StartMusic(AudioVoice voice);
  void StartChannel(AudioVoice voice);
  void ApplyVolume(AudioVoice voice);
  void Release(AudioVoice voice);
  void FollowChannel(int channel);
  void FollowMusic();
  int MixerVolume(AudioVoice voice) const;

  SilentAudioBackend clock_;
  MixerClipCache clips_;
  std::vector<AudioVoice> channelOwner_;
  AudioVoice musicOwner_;
};

}  // namespace cacao
