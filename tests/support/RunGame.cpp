#include "support/RunGame.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace cacao::test {

int RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunGame(const std::string& args, std::string& output) {
  return RunCommand(std::string(CACAO_BINARY) + " " + args, output);
}

}  // namespace cacao::test
