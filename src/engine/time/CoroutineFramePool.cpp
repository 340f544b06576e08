#include <cstdlib>
#include <new>
#include <vector>

#include "engine/time/Coroutine.h"

namespace cacao {
namespace {

// Frames are grouped by size in 64-byte steps; freed frames wait for the next coroutine
// of the same size. Main thread only, like every coroutine of the game.
constexpr std::size_t kStep = 64;
constexpr std::size_t kBuckets = 64;  // frames up to 4 KiB are recycled

struct FramePool {
  std::vector<void*> free[kBuckets];
  ~FramePool() {
    for (auto& bucket : free) {
      for (void* p : bucket) std::free(p);
    }
  }
};

FramePool& Pool() {
  static FramePool pool;
  return pool;
}

std::size_t BucketOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* AllocateCoroutineFrame(std::size_t size) {
  const std::size_t bucket = BucketOf(size);
  if (bucket < kBuckets) {
    auto& list = Pool().free[bucket];
    if (!list.empty()) {
      void* p = list.back();
      list.pop_back();
      return p;
    }
    if (void* p = std::malloc(bucket * kStep)) return p;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void FreeCoroutineFrame(void* frame, std::size_t size) noexcept {
  const std::size_t bucket = BucketOf(size);
  if (bucket < kBuckets) {
    auto& list = Pool().free[bucket];
    try {
      list.push_back(frame);
      return;
    } catch (...) {
    }
  }
  std::free(frame);
}

}  // namespace cacao
