// The program's operator new and delete, over malloc and free, with a limit a test may set for
// its own thread (see ScarceMemory.h). The sanitizers still see every allocation through
// malloc and free, and new and delete stay paired: every form of both is replaced here.
#include "support/ScarceMemory.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

thread_local std::size_t t_limit = std::numeric_limits<std::size_t>::max();
thread_local int t_refused = 0;

void* Allocate(std::size_t bytes) {
  if (bytes >= t_limit) {
    ++t_refused;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t bytes) noexcept {
  try {
    return Allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return AllocateOrNull(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return AllocateOrNull(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace cacao::test {

ScarceMemory::ScarceMemory(std::size_t bytes) : previous_(t_limit), refusedBefore_(t_refused) { t_limit = bytes; }

ScarceMemory::~ScarceMemory() { t_limit = previous_; }

int ScarceMemory::refused() const { return t_refused - refusedBefore_; }

}  // namespace cacao::test
