/*
 * Replaces the global operator new and delete so that each allocation made through them bumps one
 * process-wide counter and, while tracing is on, prints its call stack. Callers read the counter
 * before and after a stretch of work and use the difference. Memory comes from malloc and goes
 * back through free, so the new and delete forms have to change together.
 */
#include "support/AllocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<bool> g_trace{false};
// Set while this thread prints a stack, so an allocation made by the printing is still counted but
// doesn't print again and recurse.
thread_local bool t_inTrace = false;

void PrintStack() {
  if (!g_trace.load(std::memory_order_relaxed) || t_inTrace) return;
  t_inTrace = true;
  void* frames[24];
  const int count = backtrace(frames, 24);
  const char line[] = "--- allocation\n";
  if (write(2, line, sizeof line - 1) < 0) {
  }
  backtrace_symbols_fd(frames, count, 2);
  t_inTrace = false;
}
}  // namespace

namespace cacao::bench {
std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
void TraceAllocations(bool on) {
  if (on) {  // the first backtrace loads the unwinder, which allocates
    void* frame[1];
    backtrace(frame, 1);
  }
  g_trace.store(on, std::memory_order_relaxed);
}
}  // namespace cacao::bench

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  PrintStack();
  // Zero bytes become one, because malloc(0) may return null and that would be taken here for
  // running out of memory.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  PrintStack();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
