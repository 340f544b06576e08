/*
 * Builds a clip around already decoded samples, fixing its length and its process-wide id at
 * construction.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace cacao {

namespace {
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> data)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(data)), id_(NextClipId()) {
  if (frequency_ <= 0 || channels_ <= 0) {
    throw std::invalid_argument("an audio clip needs a positive rate and channel count");
  }
  // Must follow the check above, since samples() divides by the channel count; 22050 frames at
  // 44100 give 0.5 s.
  length_ = static_cast<float>(static_cast<double>(samples()) / frequency_);
}

}  // namespace cacao
