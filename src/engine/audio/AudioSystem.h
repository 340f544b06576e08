#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace cacao {

// The engine's sound: the backend every audio source plays through, advanced once a frame by
// real time. Headless runs and tests use the silent backend; the windowed game installs the
// device backend. The master volume and the global pause carry over a change of backend.
class AudioSystem {
 public:
  static AudioSystem& Current();

  AudioBackend& backend() { return *backend_; }
  // Voices of the old backend end; sources that played there read as stopped.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // A fresh run: every voice ends, full volume, not paused; headless runs get a new silent
  // backend, others keep the one installed.
  void Reset(bool headless);
  void Update(float realDeltaSeconds) { backend_->Update(realDeltaSeconds); }

 private:
  AudioSystem();
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace cacao
