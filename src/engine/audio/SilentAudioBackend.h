#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace cacao {

// The backend of headless runs and tests, and the clock inside the device backend: it plays
// nothing but keeps every voice's clip, position, loop, volume and pause exactly.
class SilentAudioBackend : public AudioBackend {
 public:
  SilentAudioBackend();

  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(AudioVoice voice) override;
  void StopAll() override;
  void SetVoicePaused(AudioVoice voice, bool paused) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetLoop(AudioVoice voice, bool loop) override;
  bool IsPlaying(AudioVoice voice) const override;
  float Time(AudioVoice voice) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return masterVolume_; }
  void SetPaused(bool paused) override { paused_ = paused; }
  bool Paused() const override { return paused_; }
  void Update(float realDeltaSeconds) override;
  int ActiveVoices() const override { return active_; }

  // For the device backend that mirrors this clock.
  bool IsLive(AudioVoice voice) const { return Find(voice) != nullptr; }
  float Volume(AudioVoice voice) const;
  bool Loops(AudioVoice voice) const;
  bool VoicePaused(AudioVoice voice) const;
  bool Streamed(AudioVoice voice) const;
  std::shared_ptr<const AudioClip> Clip(AudioVoice voice) const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::uint32_t generation = 0;
    bool live = false;
    bool loop = false;
    bool paused = false;
    bool stream = false;
    float volume = 1.0f;
    double position = 0.0;  // double: a looping tune runs for hours without drifting
  };

  const Voice* Find(AudioVoice voice) const;
  Voice* Find(AudioVoice voice);
  void End(Voice& voice, std::uint32_t slot);
  void Advance(Voice& voice, std::uint32_t slot, double seconds);

  std::vector<Voice> voices_;
  std::vector<std::uint32_t> freeSlots_;
  int active_ = 0;
  float masterVolume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace cacao
