#pragma once
#include <atomic>
#include <mutex>

namespace cacao {

// A plain object that exists once per process and is made on its first use. The concrete
// classes load their tables in the constructor, so the first read of Instance() may read
// files; a constructor that throws leaves the instance unset and the next read tries again.
// Each T has its own lock, taken only around creation (tested before and after).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* current = _instance.load(std::memory_order_acquire);
    if (current != nullptr) return *current;
    std::lock_guard<std::mutex> guard(objlock);
    current = _instance.load(std::memory_order_relaxed);
    if (current == nullptr) {
      current = new T();
      _instance.store(current, std::memory_order_release);
    }
    return *current;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  // Lives for the process: the loaders are read by every scene until the game ends.
  static inline std::atomic<T*> _instance{nullptr};
  static inline std::mutex objlock;
};

}  // namespace cacao
