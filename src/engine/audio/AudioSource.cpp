/*
 * Turns the component's settings into at most one backend voice. Play asks the backend for a voice
 * and keeps its handle in voice_, through which the other calls act; enabling may start it,
 * disabling or destroying ends it. Changes to volume and loop reach both the stored setting and
 * the current voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSystem.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AudioSource)

namespace {
AudioBackend& Backend() { return AudioSystem::Current().backend(); }
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Backend().SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Backend().SetLoop(voice_, loop_);
}

void AudioSource::Play() {
  // Ends the old voice even when the check below then refuses to start a new one.
  Stop();
  if (!clip_ || !isActiveAndEnabled()) return;
  voice_ = Backend().Play(clip_, {.volume = volume_, .loop = loop_, .stream = stream_});
}

void AudioSource::Stop() {
  if (!voice_.IsSet()) return;
  Backend().Stop(voice_);
  voice_ = {};
}

void AudioSource::Pause() { Backend().SetVoicePaused(voice_, true); }

void AudioSource::UnPause() { Backend().SetVoicePaused(voice_, false); }

bool AudioSource::isPlaying() const { return Backend().IsPlaying(voice_); }

float AudioSource::time() const { return Backend().Time(voice_); }

void AudioSource::Fields(JsonFields& f) {
  f("clip", clip_)("volume", volume_)("loop", loop_)("playOnAwake", playOnAwake_)("stream", stream_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace cacao
