// Boxes land on the heaps and coins change many times a second late in the game; every one of
// those sends a message, so a warm send must not allocate, nested sends included.
#include <benchmark/benchmark.h>

#include "game/core/MessageCenter.h"
#include "support/AllocCounter.h"

namespace {

using cacao::MessageCenter;
using cacao::MessageData;
using cacao::MessageHandler;

struct Listener {
  float total = 0;
  void On(const MessageData* data) { total += data ? data->valueFloat : 1.0f; }
};

void SendToTenListeners(benchmark::State& state) {
  auto& center = MessageCenter::Instance();
  Listener listeners[10];
  for (auto& l : listeners) center.Register("bench.goods", MessageHandler::Of(&l, &Listener::On));
  center.Register("bench.goods", MessageHandler::Lambda([&](const MessageData*) { center.Send("bench.inner"); }));
  center.Register("bench.inner", MessageHandler::Of(&listeners[0], &Listener::On));
  const MessageData data(2.5f);
  center.Send("bench.goods", data);  // warm: snapshot buffers sized
  const auto before = cacao::bench::AllocationCount();
  for (auto _ : state) center.Send("bench.goods", data);
  state.counters["allocs/send"] = benchmark::Counter(static_cast<double>(cacao::bench::AllocationCount() - before),
                                                     benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(listeners[0].total);
  center.Clear();
}
BENCHMARK(SendToTenListeners);

}  // namespace

BENCHMARK_MAIN();
