#pragma once
#include <cstddef>

namespace cacao::test {

// While it lives, every allocation of `bytes` or more made through operator new on this thread
// fails with std::bad_alloc, as on a machine whose memory ran out; smaller ones, other threads
// and C's malloc (the libraries' own buffers) go on as before. The replaced operator new lives
// in ScarceMemory.cpp, which only the test binaries that use this class are built with.
class ScarceMemory {
 public:
  explicit ScarceMemory(std::size_t bytes);
  ~ScarceMemory();
  ScarceMemory(const ScarceMemory&) = delete;
  ScarceMemory& operator=(const ScarceMemory&) = delete;
  // How many allocations were refused while it lived (so far).
  int refused() const;

 private:
  std::size_t previous_;
  int refusedBefore_;
};

}  // namespace cacao::test
