#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace cacao {

// What one engine keeps for the code above it for as long as it runs: the run's counters, its
// boost times, its report's entries. Each kind is one object, made the first time it is asked
// for and destroyed with the engine, so the next engine starts from nothing without anybody
// setting it back. The engine knows none of these types; each is found by its own key.
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  ~RunState() { Clear(); }

  // The run's T, made (value-initialised) on the first call.
  template <class T>
  T& Get() {
    const void* key = &kKey<T>;
    for (const Entry& entry : entries_) {
      if (entry.key == key) return static_cast<Held<T>&>(*entry.part).value;
    }
    auto held = std::make_unique<Held<T>>();
    T& value = held->value;
    entries_.push_back(Entry{key, std::move(held)});
    return value;
  }

  // Everything goes, the last made first.
  void Clear();

 private:
  struct Part {
    virtual ~Part() = default;
  };
  template <class T>
  struct Held final : Part {
    T value{};
  };
  // One address per type in the whole program.
  template <class T>
  static constexpr char kKey = 0;
  struct Entry {
    const void* key;
    std::unique_ptr<Part> part;
  };
  std::vector<Entry> entries_;
};

}  // namespace cacao
