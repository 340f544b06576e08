#pragma once
#include <string>
#include <string_view>

namespace cacao {

// A text read from a file, made fit for the one line it is shown on (a line of the log, a row
// of a table printed to the terminal): its control characters are written as escapes ("\n",
// "\r", "\t", "\x1b", "\x7f"), so a key or a value holding a line break cannot start a line of
// its own, and nothing of it reaches the terminal as a command. Every other byte stays as it is.
std::string OneLineText(std::string_view text);

}  // namespace cacao
