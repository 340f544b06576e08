// The WAV reader on any bytes: a clip, or a reason, never a read past the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/WavReader.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cacao::WavReader::Result result = cacao::WavReader::Read(std::span<const std::uint8_t>(data, size), "fuzz");
  if (result.clip) {
    // A clip says what it holds: whole sample frames of a positive rate and channel count.
    const cacao::AudioClip& clip = *result.clip;
    if (clip.channels() < 1 || clip.frequency() < 1 ||
        clip.data().size() % static_cast<std::size_t>(clip.channels()) != 0)
      std::abort();
    volatile float length = clip.length();
    (void)length;
  } else if (result.error.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
