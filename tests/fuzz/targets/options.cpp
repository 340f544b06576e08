// The command line: the input's NUL bytes split it into arguments.
#include "app/Options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size > 0) args.emplace_back();
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }
  cacao::ParseResult parsed = cacao::ParseOptions(args);
  if (parsed.error.empty()) {
    // What was understood is a playable request.
    const cacao::Options& o = parsed.options;
    if (o.width < 1 || o.height < 1 || !(o.seconds >= 0.0f)) std::abort();
  }
  return 0;
}
