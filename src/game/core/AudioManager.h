#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace cacao {

// Plays the game's sounds: one-shot effects, each on a short-lived child object; the
// background tune on the manager's own source; and registered music tracks, stopped by the
// id they were given or by their resource path. It lives on "[AudioManager]", which survives
// scene loads, and is made the first time anyone asks for it. While the master volume is
// off (the settings page's mute) effects are not played at all.
class AudioManager : public Component {
  CACAO_COMPONENT(AudioManager)

 public:
  // Where sounds come from: only the packaged resources load anything.
  enum class LoadPath { Resources = 0, StreamingAssets = 1 };

  static AudioManager* Instance();

  LoadPath loadPath = LoadPath::Resources;
  // Put before a resource path when the caller asks for it.
  std::string searchPath;

  AudioSource* BgmAudioSource() const { return m_musicAS.get(); }
  // The engine's master volume, 0..1.
  float volume() const;
  void SetVolume(float volume);
  float soundVolume() const { return _soundVolume; }
  // Every source below the manager but the background one gets exactly this volume.
  void SetSoundVolume(float volume);
  float bgMusicVolume() const;
  void SetBgMusicVolume(float volume);

  void PlaySoundEffect(const std::string& resourcePath, float volume = 1.0f, float delay = 0.0f,
                       bool useSearchPath = true);
  void PlaySoundEffect(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f, float delay = 0.0f);
  void StopSoundEffect(const std::string& resourcePath);

  // The track's id, or absent when nothing could be played.
  std::optional<std::string> PlayMusic(const std::string& resourcePath, float volume, bool isLoop, bool dontDestroy,
                                       bool useSearchPath);
  std::optional<std::string> PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume, bool isLoop,
                                       bool dontDestroy);
  void StopMusicByGUID(const std::string& guid);
  void StopMusicByPath(const std::string& path);
  AudioSource* GetMusicByGUID(const std::string& guid) const;
  AudioSource* GetMusicByPath(const std::string& path) const;

  void PlayBgMusic(const std::string& resourcePath, bool isLoop = true, bool isContinue = true,
                   bool useSearchPath = true);
  void PlayBgMusic(const std::shared_ptr<AudioClip>& clip, bool isLoop = true, bool isContinue = true);
  void StopBgMusic();

  void StopAll(bool stopBgMusic);

  void Fields(JsonFields& f) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  using Tracks = std::map<std::string, Ref<AudioSource>, std::less<>>;

  static Ref<AudioManager> m_instance;

  std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath, bool useSearchPath) const;
  AudioSource* MakeChildSource(const std::string& name, const std::shared_ptr<AudioClip>& clip, float volume,
                               bool loop);
  Coroutine PlayLater(Ref<AudioSource> source, float delay, float life);
  static void StopTrack(Tracks& own, const std::string& key, Tracks& other);

  Ref<AudioSource> m_musicAS;
  Tracks m_musicAudio;      // by id
  Tracks m_musicPathAudio;  // by resource path
  std::vector<std::string> m_removeGuids;
  float _soundVolume = 1.0f;
  std::vector<AudioSource*> scratch_;
};

}  // namespace cacao
