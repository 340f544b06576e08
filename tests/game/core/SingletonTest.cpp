/*
 * These tests check that Singleton builds its instance once under concurrent first reads, and that
 * a constructor which throws leaves it ready for another try.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/core/Singleton.h"

namespace cacao {
namespace {

// The constructor may run on any of the reader threads, so the count is atomic.
std::atomic<int> g_built{0};
struct Counted : Singleton<Counted> {
  Counted() { g_built.fetch_add(1); }
};

int g_attempts = 0;
struct FailsOnce : Singleton<FailsOnce> {
  FailsOnce() {
    if (++g_attempts == 1) throw std::runtime_error("table missing");
  }
};

TEST(Singleton, ManyFirstReadersBuildOneInstance) {
  std::vector<std::thread> threads;
  std::vector<Counted*> seen(8);
  // Each thread writes its own element of seen, and the vector is read after the joins, so the
  // results need no lock.
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Counted::Instance(); });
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
