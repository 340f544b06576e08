#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cacao::test {

// Builds WAV files byte by byte, so tests can make sounds of an exact length and break them
// in exact places.
struct WavFormat {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  std::vector<std::uint8_t> data;  // raw sample bytes
};

std::vector<std::uint8_t> MakeWav(const WavFormat& format);
// 16-bit mono of the given length, a quiet ramp.
std::vector<std::uint8_t> MakeWavSeconds(float seconds, std::uint32_t rate = 8000);
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
// A clip in memory with `seconds` of silence at 1000 frames per second.
std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds);

}  // namespace cacao::test
