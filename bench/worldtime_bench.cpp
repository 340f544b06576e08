// What a world-time fetch in flight costs a frame (target: under 2 µs, and no frame ever
// waits on the network). The "server" is a loopback socket that listens and never accepts:
// the connection is made and the request sent, and the reply never comes.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/net/HttpHeadRequest.h"
#include "game/services/WorldTime.h"
#include "support/AllocCounter.h"

namespace cacao {
namespace {

// A listening socket on 127.0.0.1 that never answers; closed with the benchmark.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 4) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      std::abort();
    }
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
  }
  ~SilentServer() { close(fd_); }
  const std::string& url() const { return url_; }

 private:
  int fd_ = -1;
  std::string url_;
};

void BM_WorldTimePollWithAFetchInFlight(benchmark::State& state) {
  setenv("NO_PROXY", "*", 1);
  SilentServer server;
  WorldTime clock(WorldTime::Settings{{server.url(), server.url()}, 3600.0f});
  clock.UpdateWorldTime();
  // Connected and the request sent: the name lookup and the connection take a moment.
  for (int i = 0; i < 50; ++i) {
    clock.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  double worst = 0.0;
  std::int64_t over20us = 0;  // a frame at 60 fps has 16 667 µs; these would still be noticed
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t polls = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    clock.Poll();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    worst = std::max(worst, took.count());
    if (took.count() > 20.0) ++over20us;
    ++polls;
  }
  if (!clock.fetching()) state.SkipWithError("the fetch ended: the server was meant to hold it");
  state.counters["worst_us"] = worst;
  state.counters["polls_over_20us"] = static_cast<double>(over20us);
  state.counters["allocs_per_poll"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(polls);
}
BENCHMARK(BM_WorldTimePollWithAFetchInFlight);

void BM_WorldTimePollIdle(benchmark::State& state) {
  WorldTime clock(WorldTime::Settings{{"", ""}, 5.0f});
  for (auto _ : state) clock.Poll();
}
BENCHMARK(BM_WorldTimePollIdle);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
