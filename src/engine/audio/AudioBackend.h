#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace cacao {

// One playing clip. The handle reads as not playing once its voice has ended, even when the
// backend has reused the slot for another clip.
struct AudioVoice {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no voice
  bool IsSet() const { return generation != 0; }
  friend bool operator==(const AudioVoice&, const AudioVoice&) = default;
};

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, before the master volume
  bool loop = false;
  // Ask for the music stream (one at a time; a second stream request plays on a channel).
  bool stream = false;
};

// Where sounds go. Play state is kept by the clock the engine hands to Update, never by the
// device, so the game sees the same voices, positions and endings with or without sound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip from its beginning. An absent clip gives no voice.
  virtual AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual void StopAll() = 0;
  // Holds one voice where it is; a held voice does not count as playing.
  virtual void SetVoicePaused(AudioVoice voice, bool paused) = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;
  virtual void SetLoop(AudioVoice voice, bool loop) = 0;
  // True from Play until the clip ends or is stopped; stays true while everything is paused.
  virtual bool IsPlaying(AudioVoice voice) const = 0;
  // Seconds into the clip; 0 for a voice that is not playing.
  virtual float Time(AudioVoice voice) const = 0;

  // Master volume 0..1 over every voice.
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
  // Holds every voice (an advertisement on screen) without ending any.
  virtual void SetPaused(bool paused) = 0;
  virtual bool Paused() const = 0;

  // Advances play positions by real seconds (sound does not follow the game's time scale).
  virtual void Update(float realDeltaSeconds) = 0;
  // Voices that have not ended, paused ones included.
  virtual int ActiveVoices() const = 0;
};

}  // namespace cacao
