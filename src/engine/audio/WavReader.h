#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace cacao {

// Reads RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain or
// in the extensible header, any channel count up to 8. Everything becomes 16-bit samples.
class WavReader {
 public:
  struct Result {
    std::shared_ptr<AudioClip> clip;  // absent when the bytes are not a readable WAV
    std::string error;                // why, when absent
  };

  static Result Read(std::span<const std::uint8_t> bytes, std::string name);
};

}  // namespace cacao
