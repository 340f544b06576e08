/*
 * Keeps the playback state of voices without making sound; positions move only in Update. Voices
 * sit in slots reused through a free list, and a handle pairs a slot with a generation. Calls that
 * take a handle go through Find, so a stale one changes nothing and reads as false, zero or
 * absent. Stopping a voice and running past the clip's end both go through End, which keeps the
 * free list and the active count in step.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace cacao {

namespace {
constexpr std::size_t kWarmVoices = 64;  // room for a busy factory before any allocation

// Shared by every backend of the process, so a handle kept across a change of backend can
// never name a voice of the new one.
std::uint32_t NextGeneration() {
  static std::uint32_t next = 0;
  // Skips 0 when the counter wraps, because 0 marks a handle without a voice.
  next = next == UINT32_MAX ? 1 : next + 1;
  return next;
}
}  // namespace

SilentAudioBackend::SilentAudioBackend() {
  voices_.reserve(kWarmVoices);
  freeSlots_.reserve(kWarmVoices);
}

AudioVoice SilentAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip) return {};
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(voices_.size());
    voices_.emplace_back();
  }
  // Taken after emplace_back, which may move the vector's storage. Each field is then set anew, as
  // a reused slot still holds the ended voice's values.
  Voice& voice = voices_[slot];
  voice.clip = clip;
  voice.generation = NextGeneration();
  voice.live = true;
  voice.loop = settings.loop;
  voice.paused = false;
  voice.stream = settings.stream;
  voice.volume = std::clamp(settings.volume, 0.0f, 1.0f);
  voice.position = 0.0;
  ++active_;
  return {slot, voice.generation};
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(AudioVoice voice) const {
  if (!voice.IsSet() || voice.slot >= voices_.size()) return nullptr;
  const Voice& found = voices_[voice.slot];
  // The generation alone is not enough: End leaves it in place, so the handle of a finished voice
  // still matches until the slot is reused.
  return found.live && found.generation == voice.generation ? &found : nullptr;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(AudioVoice voice) {
  return const_cast<Voice*>(static_cast<const SilentAudioBackend*>(this)->Find(voice));
}

// Call this only for a live voice: a second call would list the slot twice, and two later voices
// would then share it.
void SilentAudioBackend::End(Voice& voice, std::uint32_t slot) {
  voice.live = false;
  voice.clip.reset();
  freeSlots_.push_back(slot);
  --active_;
}

void SilentAudioBackend::Stop(AudioVoice voice) {
  if (Voice* found = Find(voice)) End(*found, voice.slot);
}

void SilentAudioBackend::StopAll() {
  for (std::uint32_t slot = 0; slot < voices_.size(); ++slot) {
    if (voices_[slot].live) End(voices_[slot], slot);
  }
}

void SilentAudioBackend::SetVoicePaused(AudioVoice voice, bool paused) {
  if (Voice* found = Find(voice)) found->paused = paused;
}

void SilentAudioBackend::SetVolume(AudioVoice voice, float volume) {
  if (Voice* found = Find(voice)) found->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioBackend::SetLoop(AudioVoice voice, bool loop) {
  if (Voice* found = Find(voice)) found->loop = loop;
}

bool SilentAudioBackend::IsPlaying(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found && !found->paused;
}

float SilentAudioBackend::Time(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found ? static_cast<float>(found->position) : 0.0f;
}

void SilentAudioBackend::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void SilentAudioBackend::Advance(Voice& voice, std::uint32_t slot, double seconds) {
  double length = voice.clip->length();
  voice.position += seconds;
  if (voice.position < length) return;
  // Looping keeps the overshoot, so a 2 s clip at 1.9 s advanced by 0.25 s lands at 0.15 s, and
  // fmod also copes with a step longer than the clip. A clip of zero length ends even when
  // looping, since fmod by zero gives NaN.
  if (voice.loop && length > 0.0) {
    voice.position = std::fmod(voice.position, length);
  } else {
    End(voice, slot);
  }
}

void SilentAudioBackend::Update(float realDeltaSeconds) {
  if (paused_ || !(realDeltaSeconds > 0.0f)) return;  // also refuses NaN, which would stick
  // Voices may end during this loop because End only marks the slot and never shrinks voices_.
  for (std::uint32_t slot = 0; slot < voices_.size(); ++slot) {
    Voice& voice = voices_[slot];
    if (voice.live && !voice.paused) Advance(voice, slot, realDeltaSeconds);
  }
}

float SilentAudioBackend::Volume(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found ? found->volume : 0.0f;
}

bool SilentAudioBackend::Loops(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found && found->loop;
}

bool SilentAudioBackend::VoicePaused(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found && found->paused;
}

bool SilentAudioBackend::Streamed(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found && found->stream;
}

std::shared_ptr<const AudioClip> SilentAudioBackend::Clip(AudioVoice voice) const {
  const Voice* found = Find(voice);
  return found ? found->clip : nullptr;
}

}  // namespace cacao
