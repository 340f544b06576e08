/*
 * Sounds voices through SDL_mixer while clock_ decides which are live, held or looping and how
 * loud they are. channelOwner_ and musicOwner_ record where a voice is heard, and an unset owner
 * means the place is free. Play gives a streaming voice the one music stream if it is free and
 * falls back on a channel. Update moves the clock on and then brings channels and stream back in
 * line with it. Objects come from Open, so the device is already running when one exists, and the
 * destructor shuts it down.
 */
#include "sdl/audio/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"

namespace cacao {

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;

void Hold(int channel, bool hold) {
  if (hold) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void HoldMusic(bool hold) {
  if (hold) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames) != 0) {
    error = Mix_GetError();
    // No object exists yet whose destructor would undo the audio start, so it is undone here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Makes the mixer's channel numbers match the indices of channelOwner_, which has kChannels
  // entries.
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

std::unique_ptr<AudioBackend> SdlMixerAudioBackend::OpenOrSilent() {
  std::string error;
  if (auto device = Open(error)) return device;
  Log::Warning("No sound device (", error, "): the game plays silently");
  return std::make_unique<SilentAudioBackend>();
}

SdlMixerAudioBackend::SdlMixerAudioBackend() : channelOwner_(kChannels) {}

// The order matters: sounds stop first, then the clips are freed while the mixer is still open,
// and only then does the device close. The clips_ member is destroyed later and finds nothing left
// to free.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  clips_.Clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioBackend::ChannelOf(AudioVoice voice) const {
  // Free channels hold an unset voice, so an unset one must be turned away before the search or it
  // would match the first of them.
  if (!voice.IsSet()) return -1;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channelOwner_[channel] == voice) return channel;
  }
  return -1;
}

// Scales the voice's level times the master level to the mixer's 0 to 128: 0.5 times 0.5 gives 32.
int SdlMixerAudioBackend::MixerVolume(AudioVoice voice) const {
  float level = clock_.Volume(voice) * clock_.MasterVolume();
  return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

AudioVoice SdlMixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  AudioVoice voice = clock_.Play(clip, settings);
  if (!voice.IsSet()) return voice;
  // A second streaming voice, or one whose music will not start, goes to a channel instead.
  if (!(settings.stream && !musicOwner_.IsSet() && StartMusic(voice))) StartChannel(voice);
  return voice;
}

// On failure musicOwner_ is left as it was, so the caller can still try a channel.
bool SdlMixerAudioBackend::StartMusic(AudioVoice voice) {
  Mix_Music* music = clips_.Music(clock_.Clip(voice));
  if (!music || Mix_PlayMusic(music, clock_.Loops(voice) ? -1 : 0) != 0) return false;
  musicOwner_ = voice;
  Mix_VolumeMusic(MixerVolume(voice));
  if (clock_.Paused()) Mix_PauseMusic();
  return true;
}

// With every channel busy the voice still runs on the clock, only unheard.
void SdlMixerAudioBackend::StartChannel(AudioVoice voice) {
  Mix_Chunk* chunk = clips_.Chunk(clock_.Clip(voice));
  if (!chunk) return;
  // The first -1 asks for any free channel; in the last argument -1 repeats without end and 0
  // plays once.
  int channel = Mix_PlayChannel(-1, chunk, clock_.Loops(voice) ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return;
  channelOwner_[channel] = voice;
  // A channel keeps the volume and hold of its place, not of the sound, so the level is set anew
  // for each voice.
  Mix_Volume(channel, MixerVolume(voice));
  if (clock_.Paused() || clock_.VoicePaused(voice)) Mix_Pause(channel);
}

void SdlMixerAudioBackend::Release(AudioVoice voice) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channelOwner_[channel] = {};
  }
  if (OnMusicStream(voice)) {
    Mix_HaltMusic();
    musicOwner_ = {};
  }
}

void SdlMixerAudioBackend::Stop(AudioVoice voice) {
  Release(voice);
  clock_.Stop(voice);
}

void SdlMixerAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& owner : channelOwner_) owner = {};
  musicOwner_ = {};
  clock_.StopAll();
}

void SdlMixerAudioBackend::SetVoicePaused(AudioVoice voice, bool paused) {
  clock_.SetVoicePaused(voice, paused);
  // A voice let go while everything is paused stays held until SetPaused(false).
  bool hold = paused || clock_.Paused();
  if (int channel = ChannelOf(voice); channel >= 0) Hold(channel, hold);
  if (OnMusicStream(voice)) HoldMusic(hold);
}

void SdlMixerAudioBackend::ApplyVolume(AudioVoice voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(voice));
  if (OnMusicStream(voice)) Mix_VolumeMusic(MixerVolume(voice));
}

void SdlMixerAudioBackend::SetVolume(AudioVoice voice, float volume) {
  // The clock must have the new level first, since MixerVolume reads it back from there.
  clock_.SetVolume(voice, volume);
  ApplyVolume(voice);
}

// The mixer keeps a sound's repeat count from its start; the clock ends a voice whose loop is
// switched off, and Update restarts one whose loop is switched on after it fell silent.
void SdlMixerAudioBackend::SetLoop(AudioVoice voice, bool loop) { clock_.SetLoop(voice, loop); }

void SdlMixerAudioBackend::SetMasterVolume(float volume) {
  clock_.SetMasterVolume(volume);
  // The mixer gets voice and master level as one number, so a new master means working out each
  // sounding voice again.
  for (const AudioVoice& owner : channelOwner_) {
    if (owner.IsSet()) ApplyVolume(owner);
  }
  if (musicOwner_.IsSet()) ApplyVolume(musicOwner_);
}

// Resuming everything leaves voices that were held on their own still held.
void SdlMixerAudioBackend::SetPaused(bool paused) {
  clock_.SetPaused(paused);
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!channelOwner_[channel].IsSet()) continue;
    Hold(channel, paused || clock_.VoicePaused(channelOwner_[channel]));
  }
  if (musicOwner_.IsSet()) HoldMusic(paused || clock_.VoicePaused(musicOwner_));
}

// Halts the channel of a voice the clock has ended and restarts a looping one that ran out. A
// voice that is held still counts as playing for the mixer, so it is not restarted.
void SdlMixerAudioBackend::FollowChannel(int channel) {
  AudioVoice owner = channelOwner_[channel];
  if (!owner.IsSet()) return;
  if (!clock_.IsLive(owner)) {
    Mix_HaltChannel(channel);
    channelOwner_[channel] = {};
  } else if (clock_.Loops(owner) && Mix_Playing(channel) == 0) {
    // Cleared before the restart because StartChannel may land on another channel, and the voice
    // would then be listed twice.
    channelOwner_[channel] = {};
    StartChannel(owner);
  }
}

void SdlMixerAudioBackend::FollowMusic() {
  if (!musicOwner_.IsSet()) return;
  if (!clock_.IsLive(musicOwner_)) {
    Mix_HaltMusic();
    musicOwner_ = {};
  } else if (clock_.Loops(musicOwner_) && Mix_PlayingMusic() == 0) {
    // The voice is copied out before the stream is given up; if the music will not start again, it
    // carries on in a channel.
    AudioVoice owner = musicOwner_;
    musicOwner_ = {};
    if (!StartMusic(owner)) StartChannel(owner);
  }
}

void SdlMixerAudioBackend::Update(float realDeltaSeconds) {
  // The clock moves first, so a voice that ends in this step is halted in the same call.
  clock_.Update(realDeltaSeconds);
  for (int channel = 0; channel < kChannels; ++channel) FollowChannel(channel);
  FollowMusic();
}

}  // namespace cacao
