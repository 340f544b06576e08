/*
 * Draws two 64-bit words from the stream, stamps the version and variant bits over them, and
 * prints the 32 nibbles from the highest down.
 */
#include "engine/core/Guid.h"

#include <cstdint>

namespace cacao {

std::string Guid::NewText(RandomStream& random) {
  std::uint64_t high = random.Next64();
  std::uint64_t low = random.Next64();
  // Nibble 12 prints with shift 60 - 48 = 12, the bits this mask replaces.
  high = (high & ~0xF000ull) | 0x4000ull;                // version 4
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int nibble = 0; nibble < 32; ++nibble) {
    if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20) text.push_back('-');
    std::uint64_t word = nibble < 16 ? high : low;
    int shift = 60 - 4 * (nibble % 16);
    text.push_back(kHex[(word >> shift) & 0xF]);
  }
  return text;
}

}  // namespace cacao
