/*
 * Turns engine clips into SDL_mixer objects on first request and gives the same pointer back
 * afterwards, keyed by clip id in two separate maps. A clip for a channel is converted to the open
 * device's format, while a clip for the stream is wrapped as a WAV in memory. An entry keeps the
 * bytes beside the mixer object that reads them, so the object has to be freed before its entry
 * goes. The mixer must still be open when entries are released.
 */
#include "sdl/audio/MixerClipCache.h"

#include <cstring>

#include "engine/core/Log.h"

namespace cacao {

namespace {

// Comes back empty when the mixer is not open or SDL has no conversion for the clip; Chunk takes
// an empty result as unplayable.
std::vector<Uint8> ToDeviceFormat(const AudioClip& clip) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return {};
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format,
                        static_cast<Uint8>(channels), frequency) < 0) {
    return {};
  }
  const auto& data = clip.data();
  int bytes = static_cast<int>(data.size() * sizeof(std::int16_t));
  // SDL converts in place, so the buffer needs len_mult times the source size as working room. For
  // example, 2000 bytes of 22050 Hz mono grow to about 8000 bytes as 44100 Hz stereo.
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data.data(), static_cast<std::size_t>(bytes));
  if (!cvt.needed) {
    buffer.resize(static_cast<std::size_t>(bytes));
    return buffer;
  }
  cvt.buf = buffer.data();
  cvt.len = bytes;
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  // Cuts off the working room: len_cvt is the size of the converted sound.
  buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
  return buffer;
}

// Low byte first, as WAV requires on any host: 0x1234 is written as 34 12.
void PutU16(std::vector<Uint8>& out, unsigned value) {
  out.push_back(static_cast<Uint8>(value & 0xFF));
  out.push_back(static_cast<Uint8>((value >> 8) & 0xFF));
}

void PutU32(std::vector<Uint8>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// The stream decodes files, so the clip is written back as a small 16-bit WAV in memory.
std::vector<Uint8> ToWav(const AudioClip& clip) {
  auto dataBytes = static_cast<std::uint32_t>(clip.data().size() * 2);
  auto channels = static_cast<unsigned>(clip.channels());
  auto rate = static_cast<std::uint32_t>(clip.frequency());
  std::vector<Uint8> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 gives 36, plus the
  // samples.
  PutU32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, channels);
  PutU32(out, rate);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  PutU32(out, rate * channels * 2);
  PutU16(out, channels * 2);
  PutU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, dataBytes);
  for (std::int16_t sample : clip.data()) PutU16(out, static_cast<std::uint16_t>(sample));
  return out;
}

}  // namespace

MixerClipCache::~MixerClipCache() { Clear(); }

// Mixer objects go first because they read from buffers the entries own. A second call finds empty
// maps, as the destructor does after the backend has already cleared.
void MixerClipCache::Clear() {
  for (auto& [id, entry] : chunks_) {
    if (entry.chunk) Mix_FreeChunk(entry.chunk);
  }
  chunks_.clear();
  for (auto& [id, entry] : music_) {
    if (entry.music) Mix_FreeMusic(entry.music);
  }
  music_.clear();
}

void MixerClipCache::ReleaseExpired() {
  std::erase_if(chunks_, [](auto& item) {
    if (!item.second.clip.expired()) return false;
    if (item.second.chunk) Mix_FreeChunk(item.second.chunk);  // also stops a channel still sounding its tail
    return true;
  });
  std::erase_if(music_, [](auto& item) {
    if (!item.second.clip.expired()) return false;
    if (item.second.music) Mix_FreeMusic(item.second.music);
    return true;
  });
}

Mix_Chunk* MixerClipCache::Chunk(const std::shared_ptr<const AudioClip>& clip) {
  // A hit may be null: that is a clip which failed before and is not tried again.
  if (auto hit = chunks_.find(clip->id()); hit != chunks_.end()) return hit->second.chunk;
  ReleaseExpired();
  ChunkEntry entry{clip, ToDeviceFormat(*clip), nullptr};
  if (!entry.pcm.empty()) {
    // The chunk plays straight out of entry.pcm without copying it. Moving the entry into the map
    // keeps the vector's heap block, so the pointer still holds.
    entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
  }
  // A clip the device cannot take is remembered as silent, so it is reported once.
  if (!entry.chunk) Log::Warning("The sound device cannot play ", clip->name(), ": ", Mix_GetError());
  return chunks_.emplace(clip->id(), std::move(entry)).first->second.chunk;
}

Mix_Music* MixerClipCache::Music(const std::shared_ptr<const AudioClip>& clip) {
  if (auto hit = music_.find(clip->id()); hit != music_.end()) return hit->second.music;
  ReleaseExpired();
  MusicEntry entry{clip, ToWav(*clip), nullptr};
  SDL_RWops* source = SDL_RWFromConstMem(entry.wav.data(), static_cast<int>(entry.wav.size()));
  // The music goes on reading from entry.wav while it plays; the 1 makes the mixer close the
  // source itself.
  entry.music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
  if (!entry.music) Log::Warning("The music stream cannot play ", clip->name(), ": ", Mix_GetError());
  return music_.emplace(clip->id(), std::move(entry)).first->second.music;
}

}  // namespace cacao
