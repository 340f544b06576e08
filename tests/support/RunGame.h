#pragma once
#include <string>

namespace cacao::test {

// Runs a shell command (the real game binary with its flags, usually) and returns its exit
// status; everything it printed, stdout and stderr, is appended to `output`.
int RunCommand(const std::string& command, std::string& output);

// The game binary of this build with `args`, never reaching the network: the time servers
// point at this machine (--offline, and services.json in the --data-dir folder when there
// is one and it has none).
// `environment` goes before the command ("CACAO_ASSETS=/tmp/a").
int RunGame(const std::string& args, std::string& output, const std::string& environment = "");

}  // namespace cacao::test
