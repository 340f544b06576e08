#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// Plays one clip at a time from a scene object through the engine's sound backend. A source
// that is disabled, deactivated or destroyed falls silent; with `playOnAwake` it starts
// again whenever it is enabled.
class AudioSource : public Component {
  CACAO_COMPONENT(AudioSource)

 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the old one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  // Ask for the backend's music stream (for the one long background tune).
  bool stream() const { return stream_; }
  void SetStream(bool stream) { stream_ = stream; }

  // From the start, also when already playing. Needs a clip and an active, enabled source.
  void Play();
  void Stop();
  // Holds the clip where it is; UnPause (or Play) goes on.
  void Pause();
  void UnPause();
  // False once the clip has ended, was stopped or is held by Pause; stays true while all
  // sound is paused.
  bool isPlaying() const;
  // Seconds into the clip; 0 when not playing.
  float time() const;

  void Fields(JsonFields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool stream_ = false;
  AudioVoice voice_;
};

}  // namespace cacao
