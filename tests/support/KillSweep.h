#pragma once
#include <filesystem>
#include <functional>

namespace cacao::test {

// A kill sweep: for n = 1, 2, ... `prepare` sets the folder up again, `run` plays in a forked
// child killed before its n-th disk call (KillPoints.h), and `afterKill(n)` checks what the kill
// left. It ends at the first n the whole run comes before (every point swept) and returns the
// kill points swept; a child that dies otherwise is a test failure. The test program links
// cacao_kill_points.
// Puts a fresh copy of the folder `from` at `to` (what was there goes): each kill point starts
// from the same prepared save.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

int SweepKillPoints(const std::function<void()>& prepare, const std::function<void()>& run,
                    const std::function<void(long)>& afterKill);

}  // namespace cacao::test
