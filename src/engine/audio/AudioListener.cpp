/*
 * Forwards volume and pause to whichever backend AudioSystem holds at the time of the call, so
 * nothing is cached here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace cacao {

float AudioListener::volume() { return AudioSystem::Current().backend().MasterVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().backend().SetMasterVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Current().backend().Paused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().backend().SetPaused(paused); }

}  // namespace cacao
