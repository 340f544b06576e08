#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cacao {

// A sound in memory: interleaved 16-bit samples with their rate. Clips are shared (the loader
// caches them by path) and immutable except for the name, which callers may relabel.
class AudioClip {
 public:
  AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> data);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Sample frames per second.
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames (one sample per channel each).
  int samples() const { return static_cast<int>(data_.size()) / channels_; }
  // Seconds of sound.
  float length() const { return length_; }
  const std::vector<std::int16_t>& data() const { return data_; }
  // Unique for the life of the process; backends key their converted copies by it.
  std::uint64_t id() const { return id_; }
  // Where the loader found it ("Audio/ui_open"); empty for clips made in memory.
  const std::string& resourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }

 private:
  std::string name_;
  int frequency_;
  int channels_;
  std::vector<std::int16_t> data_;
  float length_;
  std::uint64_t id_;
  std::string resourcePath_;
};

}  // namespace cacao
