/*
 * Decodes a RIFF/WAVE file held in memory into a clip of 16-bit samples. WalkChunks checks the
 * header and gathers the format and the sample bytes, then Decode converts them one sample at a
 * time. Errors travel as text, with an empty string meaning success. ReadFormat's checks must come
 * before decoding, because Decode and Sample rely on them for a non-zero block size and a known
 * sample width. The gathered data is a view into the caller's bytes until Decode copies it.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace cacao {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

// Joins the bytes by hand, so little-endian values read the same on any machine and need no
// alignment.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
  int blockAlign = 0;
};

struct Chunks {
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
};

std::string ReadFormat(std::span<const std::uint8_t> body, Format& out) {
  if (body.size() < 16) return "the format chunk is too short";
  out.tag = U16(&body[0]);
  out.channels = U16(&body[2]);
  // Capped at 1048576 so the unsigned field cannot turn negative as an int; a higher rate is
  // lowered, not refused.
  out.frequency = static_cast<int>(std::min<std::uint32_t>(U32(&body[4]), 1u << 20));
  out.blockAlign = U16(&body[12]);
  out.bits = U16(&body[14]);
  if (out.tag == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (body.size() < 26) return "the extensible format chunk is too short";
    out.tag = U16(&body[24]);
  }
  if (out.tag != kFormatPcm && out.tag != kFormatFloat) return "only PCM and float samples are read";
  if (out.channels < 1 || out.channels > kMaxChannels) return "unsupported channel count";
  if (out.frequency < 1) return "the sample rate is zero";
  bool intBits = out.tag == kFormatPcm && (out.bits == 8 || out.bits == 16 || out.bits == 24 || out.bits == 32);
  bool floatBits = out.tag == kFormatFloat && out.bits == 32;
  if (!intBits && !floatBits) return "unsupported sample size";
  // Ensures tightly packed samples, since Decode steps by sample width alone; 16-bit stereo must
  // give 2 * 16 / 8 = 4.
  if (out.blockAlign != out.channels * out.bits / 8) return "the block size does not match the samples";
  return {};
}

std::string WalkChunks(std::span<const std::uint8_t> bytes, Chunks& chunks) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return "not a RIFF/WAVE file";
  }
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* head = bytes.data() + at;
    std::size_t size = U32(head + 4);
    std::size_t bodyAt = at + 8;
    // Writers that stream sometimes leave the data size unset; take what is there.
    std::size_t available = std::min(size, bytes.size() - bodyAt);
    auto body = bytes.subspan(bodyAt, available);
    // The last format chunk read counts, but the first data chunk; they may come in either order,
    // as decoding waits until the walk is done.
    if (std::memcmp(head, "fmt ", 4) == 0) {
      Format format;
      if (auto error = ReadFormat(body, format); !error.empty()) return error;
      chunks.format = format;
    } else if (std::memcmp(head, "data", 4) == 0 && !chunks.haveData) {
      chunks.data = body;
      chunks.haveData = true;
    }
    if (size > bytes.size() - bodyAt) break;
    at = bodyAt + size + (size & 1);  // chunks are padded to an even size
  }
  if (!chunks.format) return "no format chunk";
  if (!chunks.haveData) return "no data chunk";
  return {};
}

std::int16_t FromFloat(float value) {
  if (!(value == value)) return 0;  // NaN
  value = std::clamp(value, -1.0f, 1.0f);
  // Scaling by 32767 keeps 1.0 within 16 bits; -1.0 gives -32767 and 0.5 gives 16384.
  return static_cast<std::int16_t>(std::lround(value * 32767.0f));
}

std::int16_t Sample(const std::uint8_t* p, const Format& format) {
  switch (format.bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -32768, 128 gives 0 and 255 gives
      // 32512.
      return static_cast<std::int16_t>((p[0] - 128) << 8);
    case 16:
      return static_cast<std::int16_t>(U16(p));
    case 24:
      // Keeps the upper two of the three bytes, so 0x56 0x34 0x12 gives 0x1234; 32-bit integers
      // below lose their lower two bytes likewise.
      return static_cast<std::int16_t>(U16(p + 1));
    default:
      if (format.tag == kFormatFloat) {
        std::uint32_t raw = U32(p);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return FromFloat(value);
      }
      return static_cast<std::int16_t>(U16(p + 2));
  }
}

std::vector<std::int16_t> Decode(std::span<const std::uint8_t> data, const Format& format) {
  // The division drops an incomplete last frame: 10 bytes with a block size of 4 give 2 frames.
  // Empty data gives a clip without samples, not an error.
  std::size_t frames = data.size() / static_cast<std::size_t>(format.blockAlign);
  std::size_t count = frames * static_cast<std::size_t>(format.channels);
  std::size_t width = static_cast<std::size_t>(format.bits / 8);
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = Sample(data.data() + i * width, format);
  return samples;
}

}  // namespace

WavReader::Result WavReader::Read(std::span<const std::uint8_t> bytes, std::string name) {
  Chunks chunks;
  if (auto error = WalkChunks(bytes, chunks); !error.empty()) return {nullptr, error};
  const Format& format = *chunks.format;
  auto clip =
      std::make_shared<AudioClip>(std::move(name), format.frequency, format.channels, Decode(chunks.data, format));
  return {std::move(clip), {}};
}

}  // namespace cacao
