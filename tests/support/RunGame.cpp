/*
 * Runs commands through the shell and collects their output; RunGame first sees to it that a data
 * folder named in the arguments has offline settings.
 */
#include "support/RunGame.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/OfflineSettings.h"

namespace cacao::test {

int RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  // A shell that did not exit normally gives -1, as a failed popen does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunGame(const std::string& args, std::string& output, const std::string& environment) {
  // The run's data folder gets the offline settings too, for what reads them from the file.
  const std::size_t flag = args.find("--data-dir ");
  if (flag != std::string::npos) {
    // 11 is the length of the flag with its space: "--data-dir /tmp/a --x" gives /tmp/a, and a
    // path that comes last runs to the end of args.
    const std::size_t start = flag + 11;
    const std::size_t end = args.find(' ', start);
    const std::filesystem::path folder = args.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!std::filesystem::exists(folder / "services.json")) WriteOfflineSettings(folder);
  }
  const std::string prefix = environment.empty() ? "" : environment + " ";
  return RunCommand(prefix + CACAO_BINARY + " --offline " + args, output);
}

}  // namespace cacao::test
