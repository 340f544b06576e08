/*
 * Holds one backend for the whole process, silent from construction on, so backend() has an object
 * to return before any other is installed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioBackend.h"

namespace cacao {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem& AudioSystem::Current() {
  static AudioSystem system;
  return system;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  // Both settings are read from the old backend before it is replaced below.
  backend->SetMasterVolume(backend_->MasterVolume());
  backend->SetPaused(backend_->Paused());
  backend_->StopAll();
  backend_ = std::move(backend);
}

void AudioSystem::Reset(bool headless) {
  backend_->StopAll();
  if (headless) backend_ = std::make_unique<SilentAudioBackend>();
  backend_->SetMasterVolume(1.0f);
  backend_->SetPaused(false);
}

}  // namespace cacao
