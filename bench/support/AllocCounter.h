#pragma once
#include <cstdint>

// Counts every heap allocation of the process, so benchmarks can print how many
// allocations a warm frame makes (the target is zero).
namespace cacao::bench {
std::uint64_t AllocationCount();
// While on, each allocation prints its call stack to stderr (to find what a warm frame allocates).
void TraceAllocations(bool on);
}  // namespace cacao::bench
