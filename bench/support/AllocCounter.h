#pragma once
#include <cstdint>

// Counts every heap allocation of the process, so benchmarks can print how many
// allocations a warm frame makes (the target is zero).
namespace cacao::bench {
std::uint64_t AllocationCount();
}
