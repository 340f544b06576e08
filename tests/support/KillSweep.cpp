/*
 * Forks one child per kill point and tells from its exit status whether the kill struck or the run
 * finished first.
 */
#include "support/KillSweep.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/KillPoints.h"

namespace cacao::test {

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

int SweepKillPoints(const std::function<void()>& prepare, const std::function<void()>& run,
                    const std::function<void(long)>& afterKill) {
  int points = 0;
  for (long at = 1; at < 5000; ++at) {
    prepare();
    const pid_t child = fork();
    if (child < 0) {
      ADD_FAILURE() << "no child for disk call " << at;
      return points;
    }
    if (child == 0) {
      // Armed only after the fork, so the disk calls of prepare and of the parent are not counted.
      cacao_arm_kill_point(at);
      run();
      cacao_disarm_kill_point();
      _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child ||
        !(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kCacaoKilledStatus))) {
      ADD_FAILURE() << "status " << status << " at disk call " << at;
      return points;
    }
    // For a run with three disk calls, the children for 1, 2 and 3 are killed and the fourth exits
    // with 0, so 3 is returned.
    if (WEXITSTATUS(status) == 0) break;  // the whole run came before this call: every point is swept
    ++points;
    afterKill(at);
  }
  return points;
}

}  // namespace cacao::test
