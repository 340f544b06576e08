/*
 * Writes a 44-byte WAV header followed by raw sample bytes, with integers stored low byte first.
 * MakeWavSeconds fills a WavFormat and passes it to MakeWav, while MakeClip skips the file form
 * and builds its samples in memory.
 */
#include "support/WavBytes.h"

#include <cmath>
#include <fstream>

namespace cacao::test {

namespace {
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// Copies exactly four characters, so a tag must not be shorter.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

std::vector<std::uint8_t> MakeWav(const WavFormat& format) {
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  // 36 is the header left after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data
  // chunk's head.
  Put32(out, static_cast<std::uint32_t>(36 + format.data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, format.formatTag);
  Put16(out, format.channels);
  Put32(out, format.rate);
  // Bytes per second: 8000 * 1 * 16 / 8 = 16000 with the defaults.
  Put32(out, format.rate * format.channels * format.bits / 8);
  Put16(out, static_cast<unsigned>(format.channels * format.bits / 8));
  Put16(out, format.bits);
  PutTag(out, "data");
  Put32(out, static_cast<std::uint32_t>(format.data.size()));
  out.insert(out.end(), format.data.begin(), format.data.end());
  return out;
}

std::vector<std::uint8_t> MakeWavSeconds(float seconds, std::uint32_t rate) {
  WavFormat format;
  format.rate = rate;
  // Rounded to the nearest frame, so that float error cannot drop one: 0.5 s at 8000 gives 4000
  // frames, or 8000 bytes.
  auto frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)));
  for (std::size_t i = 0; i < frames; ++i) Put16(format.data, static_cast<unsigned>(i % 512));
  return MakeWav(format);
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds) {
  auto frames = static_cast<std::size_t>(std::lround(seconds * 1000.0f));
  return std::make_shared<AudioClip>(name, 1000, 1, std::vector<std::int16_t>(frames, 0));
}

}  // namespace cacao::test
