#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "StoreFolder.h"
#include "engine/store/SettingsStore.h"

namespace cacao {
namespace {

using KilledSaveTest = StoreFolder;

// What one save of the counter writes: several keys of every type and a text long enough to span
// pages, so a half-written transaction would show as keys that disagree.
void WriteCounter(SettingsStore& store, int value) {
  store.SetInt("GameOnlineTime", value);
  store.SetFloat("GameCoin", static_cast<float>(value) * 0.5f);
  store.SetString("counterText", std::to_string(value));
  store.SetString("filler", std::string(6000, static_cast<char>('a' + value % 26)));
}

// The child: saves an ever-growing counter and reports each value whose save returned true.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int ackPipe) {
  auto store = SettingsStore::Open(file);
  int value = store ? store->GetInt("GameOnlineTime") : -1;
  while (store) {
    WriteCounter(*store, ++value);
    if (store->Save() && write(ackPipe, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) break;
  }
  _exit(1);
}

// Reads acknowledged values until the deadline (or the pipe closes, or the first read when
// `untilFirst`); returns the last one, or `last` when none came.
int ReadAcks(int pipe, std::chrono::steady_clock::time_point deadline, int last, bool untilFirst = false) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{pipe, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return last;
    int values[512];
    const ssize_t got = read(pipe, values, sizeof values);
    if (got <= 0) return last;
    last = values[got / static_cast<ssize_t>(sizeof(int)) - 1];
    if (untilFirst) return last;
  }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (check && sqlite3_step(check) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return verdict;
}

TEST_F(KilledSaveTest, EveryAcknowledgedSaveSurvivesSigkill) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMs(2, 50);
  int previous = 0;
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(file_, fds[1]);
    }
    close(fds[1]);
    // Wait for the first save so the kill lands in the middle of saving, not while opening.
    int acknowledged = ReadAcks(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(10), -1, true);
    acknowledged = ReadAcks(fds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random)),
                            acknowledged);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    acknowledged = ReadAcks(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(1), acknowledged);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself";
    ASSERT_GT(acknowledged, previous) << "no save was acknowledged";

    auto store = SettingsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->movedAside());
    // The acknowledged save is there; at most the one in flight when the kill came got in after it.
    const int saved = store->GetInt("GameOnlineTime");
    EXPECT_GE(saved, acknowledged);
    EXPECT_LE(saved, acknowledged + 1);
    EXPECT_EQ(store->GetFloat("GameCoin"), static_cast<float>(saved) * 0.5f);
    EXPECT_EQ(store->GetString("counterText"), std::to_string(saved));
    EXPECT_TRUE(store->GetString("filler") == std::string(6000, static_cast<char>('a' + saved % 26)))
        << "the long text belongs to another save";
    store.reset();
    EXPECT_EQ(IntegrityCheck(file_), "ok");
    previous = saved;
  }
}

}  // namespace
}  // namespace cacao
