#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cacao {

// Engine clips converted once into what the open mixer plays: chunks in the device's sample
// format for channels, in-memory WAV music for the stream. Entries whose clip is gone are
// released the next time a clip is added.
class MixerClipCache {
 public:
  MixerClipCache() = default;
  MixerClipCache(const MixerClipCache&) = delete;
  MixerClipCache& operator=(const MixerClipCache&) = delete;
  ~MixerClipCache();

  // Absent when the mixer cannot take the clip (the voice then stays silent).
  Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);
  Mix_Music* Music(const std::shared_ptr<const AudioClip>& clip);
  void Clear();

 private:
  struct ChunkEntry {
    std::weak_ptr<const AudioClip> clip;
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  struct MusicEntry {
    std::weak_ptr<const AudioClip> clip;
    std::vector<Uint8> wav;
    Mix_Music* music = nullptr;
  };

  void ReleaseExpired();

  std::unordered_map<std::uint64_t, ChunkEntry> chunks_;
  std::unordered_map<std::uint64_t, MusicEntry> music_;
};

}  // namespace cacao
