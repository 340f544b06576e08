// The input script reader (--script): any text. What it reads writes back as lines that read
// as the same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/input/InputScript.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in{std::string(cacao::fuzz::AsText(data, size))};
  cacao::InputScript script;
  std::string error;
  if (!cacao::InputScript::Read(in, script, error)) {
    // A refusal names its line.
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  std::ostringstream written;
  written << cacao::InputScript::kHeader << "\n";
  for (const cacao::InputEvent& event : script.events()) written << cacao::InputScript::Line(event) << "\n";
  written << cacao::InputScript::EndLine(script.endFrame() > 0 ? script.endFrame() : 1) << "\n";
  std::istringstream again(written.str());
  cacao::InputScript reread;
  if (!cacao::InputScript::Read(again, reread, error) || reread.events() != script.events()) std::abort();
  return 0;
}
