/*
 * Plays three kinds of sound: one background tune on the manager's own source, short effects on
 * temporary child objects, and music tracks on child objects that can be stopped individually.
 * Effects and tracks both get their source from MakeChildSource. Tracks are registered by guid,
 * and also by path when started from a path, with both entries naming the same source. Effects are
 * destroyed after a set time, whereas FixedUpdate looks for tracks that have ended. Awake must
 * have set m_musicAS before background music can play.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/serialize/JsonFields.h"
#include "game/core/SelfCreating.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AudioManager)

namespace {
// Below this master volume the game counts as muted and plays no effects.
constexpr float kMutedVolume = 0.01f;
// Effect objects outlive their clip by this much, so the tail is never cut.
constexpr float kEffectTail = 0.5f;

bool Muted() { return AudioListener::volume() < kMutedVolume; }
}  // namespace

Ref<AudioManager> AudioManager::m_instance;

AudioManager* AudioManager::Instance() { return SelfCreating<AudioManager>::Instance(m_instance); }

void AudioManager::Awake() {
  // An instance whose claim fails stops here, so its m_musicAS stays empty and its background
  // music calls do nothing.
  if (!SelfCreating<AudioManager>::Claim(m_instance, this, "[AudioManager]")) return;
  AudioSource* own = gameObject().GetComponent<AudioSource>();
  // Only a source created here gets the loop and play-on-awake settings; one already on the object
  // keeps its own.
  if (!own) {
    own = gameObject().AddComponent<AudioSource>();
    own->SetLoop(true);
    own->SetPlayOnAwake(false);
  }
  own->SetStream(true);  // the long background tune takes the device's music stream
  m_musicAS = own;
}

void AudioManager::Fields(JsonFields& f) {
  f("loadPath", loadPath)("searchPath", searchPath)("_soundVolume", _soundVolume);
}

float AudioManager::volume() const { return AudioListener::volume(); }

void AudioManager::SetVolume(float volume) { AudioListener::SetVolume(volume); }

void AudioManager::SetSoundVolume(float volume) {
  _soundVolume = volume;
  // The scratch list is shared with StopSoundEffect, so old pointers must be cleared out before it
  // is filled.
  scratch_.clear();
  gameObject().GetComponentsInChildren<AudioSource>(scratch_, true);
  for (AudioSource* source : scratch_) {
    // The background source sits on this same object and is skipped, which keeps its volume
    // separate from the sound volume.
    if (source != m_musicAS.get()) source->SetVolume(volume);
  }
}

float AudioManager::bgMusicVolume() const { return m_musicAS ? m_musicAS->volume() : 0.0f; }

void AudioManager::SetBgMusicVolume(float volume) {
  if (m_musicAS) m_musicAS->SetVolume(volume);
}

std::shared_ptr<AudioClip> AudioManager::LoadClip(const std::string& resourcePath, bool useSearchPath) const {
  return AudioClipLoader::Load(useSearchPath ? searchPath + resourcePath : resourcePath);
}

// Builds a child object with a source that is ready but silent; the caller decides when to play it
// and when to destroy it.
AudioSource* AudioManager::MakeChildSource(const std::string& name, const std::shared_ptr<AudioClip>& clip,
                                           float volume, bool loop) {
  GameObject* holder = World::Current().Create(name, &transform());
  holder->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto* source = holder->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  // The two volumes multiply: a sound volume of 0.5 and a requested 0.8 give 0.4.
  source->SetVolume(_soundVolume * volume);
  source->SetClip(clip);
  return source;
}

// ---- sound effects ------------------------------------------------------------------

void AudioManager::PlaySoundEffect(const std::string& resourcePath, float volume, float delay, bool useSearchPath) {
  // Tested before loading, so a muted game does not load clips it would not play.
  if (Muted() || loadPath != LoadPath::Resources) return;
  std::shared_ptr<AudioClip> clip = LoadClip(resourcePath, useSearchPath);
  if (!clip) {
    Log::Error("Sound not found: " + resourcePath);
    return;
  }
  clip->SetName(resourcePath);  // effect objects are named after it, which StopSoundEffect looks for
  PlaySoundEffect(clip, volume, delay);
}

void AudioManager::PlaySoundEffect(const std::shared_ptr<AudioClip>& clip, float volume, float delay) {
  if (!clip || Muted()) return;
  AudioSource* source = MakeChildSource(clip->name(), clip, volume, false);
  // A clip of 2 s gives a life of 2.5 s, counted from the moment it starts to play.
  const float life = clip->length() + kEffectTail;
  if (delay <= 0.0f) {
    source->Play();
    World::Current().Destroy(&source->gameObject(), life);
    return;
  }
  // The child object exists during the delay already, so StopSoundEffect can find and cancel an
  // effect that has not sounded yet.
  StartCoroutine(PlayLater(Ref<AudioSource>(source), delay, life));
}

// Takes a Ref rather than a raw pointer and tests it after each wait, since StopSoundEffect or
// StopAll may destroy the object in between.
Coroutine AudioManager::PlayLater(Ref<AudioSource> source, float delay, float life) {
  co_await WaitForSeconds{delay};
  if (source) source->Play();
  co_await WaitForSeconds{life};
  if (source) World::Current().Destroy(&source->gameObject());
}

// Ends at most one effect per call: the first non-looping child source whose object name contains
// the text. A partial path matches too, so "Click" also finds "UI/Click2". The background source
// and looping sources are passed over.
void AudioManager::StopSoundEffect(const std::string& resourcePath) {
  scratch_.clear();
  gameObject().GetComponentsInChildren<AudioSource>(scratch_, false);
  for (AudioSource* source : scratch_) {
    if (source == m_musicAS.get() || source->loop()) continue;
    if (source->gameObject().name().find(resourcePath) == std::string::npos) continue;
    World::Current().Destroy(&source->gameObject());
    return;
  }
}

// ---- music tracks -------------------------------------------------------------------

std::optional<std::string> AudioManager::PlayMusic(const std::string& resourcePath, float volume, bool isLoop,
                                                   bool dontDestroy, bool useSearchPath) {
  // A path whose source still exists is reused instead of starting a second copy: it restarts only
  // if it has stopped, and the volume argument is not applied. If the source is gone, the path is
  // loaded afresh and its entry overwritten below.
  if (auto known = m_musicPathAudio.find(resourcePath); known != m_musicPathAudio.end() && known->second) {
    AudioSource* source = known->second.get();
    if (!source->isPlaying()) {
      source->SetLoop(isLoop);
      source->Play();
    }
    // The path register holds no guid, so it is found by searching the guid register for the same
    // source.
    for (const auto& [guid, track] : m_musicAudio) {
      if (track == source) return guid;
    }
    return std::nullopt;
  }
  if (loadPath != LoadPath::Resources) return std::nullopt;
  std::shared_ptr<AudioClip> clip = LoadClip(resourcePath, useSearchPath);
  if (!clip) return std::nullopt;
  std::optional<std::string> guid = PlayMusic(clip, volume, isLoop, dontDestroy);
  // Both registers now refer to one source, which is what lets StopTrack remove the pair from
  // either key.
  if (guid) m_musicPathAudio[resourcePath] = m_musicAudio[*guid];
  return guid;
}

std::optional<std::string> AudioManager::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume, bool isLoop,
                                                   bool dontDestroy) {
  if (!clip) return std::nullopt;
  std::string guid = Guid::NewText(Random::Cosmetic());
  AudioSource* source = MakeChildSource("Music_" + guid, clip, volume, isLoop);
  if (dontDestroy) World::Current().DontDestroyOnLoad(&source->gameObject());
  source->Play();
  m_musicAudio[guid] = source;
  return guid;
}

// Stops the track under `key` in `own`, drops the entry of `other` that names the same
// source, and forgets `key`; an entry whose source is already gone is only forgotten.
void AudioManager::StopTrack(Tracks& own, const std::string& key, Tracks& other) {
  auto entry = own.find(key);
  if (entry == own.end()) return;
  if (AudioSource* source = entry->second.get()) {
    source->Stop();
    // Matched by source because the other register uses a different kind of key; this has to
    // happen while the source pointer is still at hand.
    std::erase_if(other, [source](const auto& item) { return item.second == source; });
    World::Current().Destroy(&source->gameObject());
  }
  own.erase(entry);
}

void AudioManager::StopMusicByGUID(const std::string& guid) { StopTrack(m_musicAudio, guid, m_musicPathAudio); }

void AudioManager::StopMusicByPath(const std::string& path) { StopTrack(m_musicPathAudio, path, m_musicAudio); }

// Returns null both for an unknown guid and for a track whose object is gone.
AudioSource* AudioManager::GetMusicByGUID(const std::string& guid) const {
  auto entry = m_musicAudio.find(guid);
  return entry == m_musicAudio.end() ? nullptr : entry->second.get();
}

AudioSource* AudioManager::GetMusicByPath(const std::string& path) const {
  auto entry = m_musicPathAudio.find(path);
  return entry == m_musicPathAudio.end() ? nullptr : entry->second.get();
}

// Tracks that have played out (or whose object went) leave both registers.
void AudioManager::FixedUpdate() {
  if (m_musicAudio.empty()) return;
  // Guids are copied out first because StopMusicByGUID erases from m_musicAudio, which must not
  // happen while the loop is walking it. Looping tracks stay until stopped by a call or until
  // their object goes.
  m_removeGuids.clear();
  for (const auto& [guid, track] : m_musicAudio) {
    if (!track || (!track->loop() && !track->isPlaying())) m_removeGuids.push_back(guid);
  }
  for (const std::string& guid : m_removeGuids) StopMusicByGUID(guid);
}

// ---- background music ---------------------------------------------------------------

void AudioManager::PlayBgMusic(const std::string& resourcePath, bool isLoop, bool isContinue, bool useSearchPath) {
  if (loadPath != LoadPath::Resources) return;
  std::shared_ptr<AudioClip> clip = LoadClip(resourcePath, useSearchPath);
  if (clip) PlayBgMusic(clip, isLoop, isContinue);
}

void AudioManager::PlayBgMusic(const std::shared_ptr<AudioClip>& clip, bool isLoop, bool isContinue) {
  if (!clip || !m_musicAS) return;
  m_musicAS->SetLoop(isLoop);
  // With isContinue, the same clip already playing carries on from where it is instead of starting
  // over. The loop flag was set above, so a new value takes effect on this path too.
  if (isContinue && m_musicAS->clip() == clip && m_musicAS->isPlaying()) return;
  m_musicAS->SetClip(clip);
  m_musicAS->SetLoop(isLoop);
  m_musicAS->Play();
}

void AudioManager::StopBgMusic() {
  if (m_musicAS) m_musicAS->Stop();
}

// Clears the tracks through their register, then destroys the remaining child objects, which
// covers effects, including those still waiting out a delay. The background source is on the
// manager itself, not on a child, so it plays on unless stopBgMusic is true.
void AudioManager::StopAll(bool stopBgMusic) {
  for (auto& [guid, track] : m_musicAudio) {
    if (!track) continue;
    track->Stop();
    World::Current().Destroy(&track->gameObject());
  }
  m_musicAudio.clear();
  m_musicPathAudio.clear();
  for (Transform* child : transform().children()) World::Current().Destroy(&child->gameObject());
  if (stopBgMusic) StopBgMusic();
}

}  // namespace cacao
