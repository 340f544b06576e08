#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace cacao {

// One number for the state of a running game: the coins, the heaps' goods, the factory line's
// units and every level from the save, and whatever the world folders add (where each mover
// stands and what it is doing). Two runs from the same save with the same seed end with the same number, so
// a changed number after a change of code means the game plays differently.
class StateHash {
 public:
  using Source = std::function<void(StateHash&)>;
  // World folders add their movers; a source of the same name is replaced.
  static void AddSource(std::string name, Source source);
  static void RemoveSource(const std::string& name);
  static std::uint64_t Compute();
  // The hash as 16 hexadecimal digits.
  static std::string Text();

  void Mix(std::uint64_t bits);
  void Mix(int value) { Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void Mix(bool value) { Mix(static_cast<std::uint64_t>(value ? 1 : 0)); }
  // Floats by their bits: equal runs give equal bits.
  void Mix(float value);
  void Mix(const glm::vec3& v);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a offset basis
};

}  // namespace cacao
