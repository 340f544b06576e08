// The short number text is built for the balance on every coin change and for every upgrade
// row on each refresh; the big-number toolkit carries amounts past the float.
#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "game/state/LargeNumSign.h"
#include "game/state/MathUtil.h"
#include "game/state/NumUtil.h"
#include "support/AllocCounter.h"

namespace {

using cacao::bench::AllocationCount;

// The range index picks one of the four values, so each magnitude gets its own run, labelled with
// the text it produced.
void NumToStringFloat(benchmark::State& state) {
  const float values[] = {999.9f, 123456.0f, 1.23456789e20f, std::numeric_limits<float>::max()};
  const float value = values[state.range(0)];
  cacao::NumUtil::NumToString(value);  // warm: the suffix table exists
  const auto before = AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(cacao::NumUtil::NumToString(value));
  // kAvgIterations divides the total by the iteration count. The total is read before SetLabel, so
  // the label's own string is not counted.
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.SetLabel(cacao::NumUtil::NumToString(value));
}
BENCHMARK(NumToStringFloat)->DenseRange(0, 3);

// The table is local to the loop body, so each iteration times building, growing and destroying a
// new one.
void SuffixTableGrowthOnce(benchmark::State& state) {
  for (auto _ : state) {
    cacao::LargeNumSign table;
    table.Ensure(680);
    benchmark::DoNotOptimize(table.At(679));
  }
}
BENCHMARK(SuffixTableGrowthOnce);

// GMP writes the result into `value` through its raw handle. An argument of 100 gives a 1 and 100
// zeros, 101 digits in all; a negative one would become a huge exponent in the cast.
mpz_class PowerOfTen(int digits) {
  mpz_class value;
  mpz_ui_pow_ui(value.get_mpz_t(), 10, static_cast<unsigned long>(digits));
  return value;
}

// The operand is built before the loop, so only the multiplication is timed.
void BigMultiply(benchmark::State& state) {
  const mpz_class big = PowerOfTen(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(cacao::MathUtil::BigIntegerMultiply(big, 1.23456));
}
BENCHMARK(BigMultiply)->Arg(100)->Arg(1000);

void BigDivide(benchmark::State& state) {
  const mpz_class big = PowerOfTen(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(cacao::MathUtil::BigIntegerDivision(big, 3.75));
}
BENCHMARK(BigDivide)->Arg(100)->Arg(1000);

// Here the argument is the exponent itself, and computing the power is the timed work.
void BigPower(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(cacao::MathUtil::BigIntegerPow(10.0, n));
}
BENCHMARK(BigPower)->Arg(100)->Arg(1000);

void BigNumToString(benchmark::State& state) {
  const mpz_class big = PowerOfTen(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(cacao::NumUtil::NumToString(big));
}
BENCHMARK(BigNumToString)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
