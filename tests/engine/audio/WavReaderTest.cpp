/*
 * Feeds WavReader::Read byte arrays built in memory and checks the clip or the error that comes
 * back. Most inputs come from MakeWav, which wraps sample bytes in a header; the others are
 * written out byte by byte or made by patching a good file. Accepted files are judged by their
 * 16-bit samples, channels, rate and length, rejected ones by an absent clip together with a
 * non-empty error text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/audio/WavReader.h"
#include "support/WavBytes.h"

namespace cacao {
namespace {

using test::MakeWav;
using test::WavFormat;

// The bytes are copied in the machine's own order, which matches the little-endian order of a WAV
// file on little-endian machines.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<std::uint8_t> out;
  for (float v : values) {
    std::uint8_t raw[4];
    std::memcpy(raw, &v, 4);
    out.insert(out.end(), raw, raw + 4);
  }
  return out;
}

TEST(WavReader, DecodesEverySampleSizeToSixteenBits) {
  struct Case {
    const char* what;
    WavFormat format;
    std::vector<std::int16_t> expected;
  };
  // Each format lists tag, channels, rate, bits and sample bytes; tag 1 is integer and 3 is float.
  // Eight-bit samples are centred on 128, so 0xFF becomes (255 - 128) * 256 = 32512. Wider
  // integers keep their top 16 bits, so the low byte 0xAA is dropped. Floats scale by 32767: 0.5
  // gives 16383.5, rounded to 16384, and 2.0 is clamped to 32767.
  const Case cases[] = {
      {"16-bit", {1, 1, 8000, 16, {0x34, 0x12, 0x00, 0x80}}, {0x1234, -32768}},
      {"8-bit unsigned", {1, 1, 8000, 8, {0x80, 0xFF, 0x00}}, {0, 32512, -32768}},
      {"24-bit keeps the top bits", {1, 1, 8000, 24, {0xAA, 0x34, 0x12, 0x00, 0x00, 0xFF}}, {0x1234, -256}},
      {"32-bit integer", {1, 1, 8000, 32, {0, 0, 0x34, 0x12}}, {0x1234}},
      {"float is clamped and NaN is silence",
       {3, 1, 8000, 32, FloatBytes({0.5f, 2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})},
       {16384, 32767, -32767, 0}},
  };
  for (const auto& c : cases) {
    auto result = WavReader::Read(MakeWav(c.format), "x");
    ASSERT_TRUE(result.clip) << c.what << ": " << result.error;
    EXPECT_EQ(result.clip->data(), c.expected) << c.what;
  }
}

TEST(WavReader, LengthCountsFramesNotSamples) {
  // 24000 bytes at 4 bytes per stereo frame are 6000 frames, or 1.5 s at 4000 frames a second;
  // counting single samples would double the length.
  WavFormat stereo{1, 2, 4000, 16, std::vector<std::uint8_t>(4000 * 2 * 2 * 3 / 2)};  // 1.5 s
  auto result = WavReader::Read(MakeWav(stereo), "stereo");
  ASSERT_TRUE(result.clip);
  EXPECT_EQ(result.clip->channels(), 2);
  EXPECT_EQ(result.clip->samples(), 6000);
  EXPECT_FLOAT_EQ(result.clip->length(), 1.5f);
  EXPECT_EQ(result.clip->name(), "stereo");
}

TEST(WavReader, SkipsOtherChunksWithTheirPaddingAndReadsExtensibleHeaders) {
  // RIFF, an odd-sized LIST chunk (padded to even), a 40-byte extensible fmt, then data.
  std::vector<std::uint8_t> bytes = {'R', 'I', 'F',  'F',  0, 0,   0,    0,    'W', 'A', 'V',  'E',  'L', 'I', 'S',
                                     'T', 3,   0,    0,    0, 'a', 'b',  'c',  0,   'f', 'm',  't',  ' ', 40,  0,
                                     0,   0,   0xFE, 0xFF, 1, 0,   0x40, 0x1F, 0,   0,   0x80, 0x3E, 0,   0,   2,
                                     0,   16,  0,    22,   0, 16,  0,    0,    0,   0,   0,    1,    0};
  // The list above holds 26 bytes of the fmt body, so 14 more reach the declared 40 and the data
  // chunk starts where the reader looks for it.
  bytes.resize(bytes.size() + 14, 0);  // rest of the sub-format GUID
  const std::uint8_t data[] = {'d', 'a', 't', 'a', 4, 0, 0, 0, 1, 0, 2, 0};
  bytes.insert(bytes.end(), std::begin(data), std::end(data));
  // The RIFF size field is left at 0, so this passes only if the reader does not take the file's
  // extent from it.
  auto result = WavReader::Read(bytes, "ext");
  ASSERT_TRUE(result.clip) << result.error;
  EXPECT_EQ(result.clip->data(), (std::vector<std::int16_t>{1, 2}));
  EXPECT_EQ(result.clip->frequency(), 8000);
}

TEST(WavReader, ATruncatedDataChunkKeepsTheWholeFramesThatArrived) {
  auto bytes = MakeWav({1, 2, 8000, 16, {1, 0, 2, 0, 3, 0, 4, 0}});
  // The header still declares 8 data bytes but 5 remain: one 4-byte frame, which is kept, and a
  // single byte, which is dropped.
  bytes.resize(bytes.size() - 3);  // one whole stereo frame and a piece of the next
  auto result = WavReader::Read(bytes, "cut");
  ASSERT_TRUE(result.clip) << result.error;
  EXPECT_EQ(result.clip->data(), (std::vector<std::int16_t>{1, 2}));
}

TEST(WavReader, RejectsWhatItCannotPlay) {
  auto good = MakeWav({1, 1, 8000, 16, {0, 0}});
  // Overwrites bytes in a copy, so every case starts from the same good file. The copy does not
  // grow, so the offset plus the patch must fit inside it. The offsets rely on MakeWav putting the
  // fmt chunk at 12 and the data chunk at 36.
  auto patched = [&](std::size_t at, std::vector<std::uint8_t> with) {
    auto bytes = good;
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<long>(at));
    return bytes;
  };
  auto noData = good;
  // 36 bytes hold the 12-byte RIFF header and the 24-byte fmt chunk, so the file ends where the
  // data chunk would begin.
  noData.resize(36);
  auto shortFormat = patched(16, {8, 0, 0, 0});  // fmt size 8, body runs into "data"
  shortFormat.resize(28);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Patches hit one field at a time. A block size of 4 contradicts mono 16-bit samples, which need
  // 2, and renaming the fmt chunk to "junk" leaves data with no format to describe it.
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", patched(0, {'R', 'I', 'F', 'X'})},
      {"not WAVE", patched(8, {'A', 'V', 'I', ' '})},
      {"compressed samples", patched(20, {2, 0})},
      {"no channels", patched(22, {0, 0})},
      {"nine channels", patched(22, {9, 0})},
      {"zero rate", patched(24, {0, 0, 0, 0})},
      {"12-bit samples", patched(34, {12, 0})},
      {"block size lies", patched(32, {4, 0})},
      {"no data chunk", noData},
      {"no format chunk", patched(12, {'j', 'u', 'n', 'k'})},
      {"format chunk too short", shortFormat},
  };
  for (const auto& c : cases) {
    auto result = WavReader::Read(c.bytes, "bad");
    EXPECT_FALSE(result.clip) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace cacao
