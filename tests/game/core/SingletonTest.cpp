#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/core/Singleton.h"

namespace cacao {
namespace {

// Many readers ask for the instance at once. The first construction holds on until every reader
// has started, then until all of them are building or half a second has gone: without the lock
// every reader finds no instance yet and builds its own; with it the others wait on the lock,
// the half second runs out, and they all find the one instance.
constexpr int kReaders = 8;
std::atomic<int> g_started{0};
std::atomic<int> g_built{0};
struct Counted : Singleton<Counted> {
  Counted() {
    g_built.fetch_add(1);
    while (g_started.load() < kReaders) std::this_thread::yield();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (g_built.load() < kReaders && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  }
};

int g_attempts = 0;
struct FailsOnce : Singleton<FailsOnce> {
  FailsOnce() {
    if (++g_attempts == 1) throw std::runtime_error("table missing");
  }
};

TEST(Singleton, ManyFirstReadersBuildOneInstance) {
  std::vector<std::thread> threads;
  std::vector<Counted*> seen(kReaders);
  for (int i = 0; i < kReaders; ++i) {
    threads.emplace_back([&, i] {
      g_started.fetch_add(1);
      seen[i] = &Counted::Instance();
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(g_built.load(), 1);
  for (Counted* p : seen) EXPECT_EQ(p, &Counted::Instance());
}

TEST(Singleton, AFailingConstructorPropagatesAndReleasesTheLock) {
  EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
  FailsOnce& second = FailsOnce::Instance();  // would deadlock if the lock were kept
  EXPECT_EQ(&second, &FailsOnce::Instance());
  // The first call throws, the second builds, and the third finds the instance and runs no
  // constructor, hence 2.
  EXPECT_EQ(g_attempts, 2);
}

}  // namespace
}  // namespace cacao
