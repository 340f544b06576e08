#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cacao {

struct Options;

// What a flag takes after its name.
enum class FlagArgument {
  None,    // --reset
  Number,  // --seconds N
  Text,    // --size WxH: a form of its own, read by the flag's setter
  Path,    // --data-dir DIR: any name but an empty one (where the flag says so)
  Choice,  // --strategy S: one of the flag's words
};

// One flag of the command line: the parser, the help and the tests all read these rows.
struct Flag {
  // Puts the argument into the options (null for a flag without one, or an optional one left
  // out); false refuses it, with `error` set or else the flag's `refusal`. A Choice's setter
  // sees only one of its words.
  using Setter = bool (*)(Options& options, const std::string* argument, std::string& error);

  const char* name;                            // "--seconds"
  FlagArgument argument = FlagArgument::None;  // what follows the name
  const char* shown = "";                      // the argument as the help writes it: "N", "FILE.png", "[DIR]"
  // An optional argument ("[N]", "[DIR]") is left out when the next word is a flag, or, for a
  // number, when the next word is not a whole number.
  bool optional = false;
  // A missing argument: "<name> needs <needs>".
  std::string needs = "";
  // A refused argument: "<name> <refusal>, not \"<argument>\"". A Path is refused only when
  // empty, and only when it has a refusal: then the whole message is "<name> <refusal>".
  std::string refusal = "";
  std::vector<std::string> choices = {};  // a Choice's words
  bool simulatorOnly = false;             // means something only with --simulate
  std::string help = "";                  // the help's lines for it, '\n' between them
  Setter set = nullptr;
  const char* alias = nullptr;  // a second name the help does not show ("-h")
};

// A rule across flags, checked once every flag was read: `broken` says the command line breaks it.
struct FlagRule {
  using Check = bool (*)(const Options& options, bool simulatorOnlyGiven);
  Check broken;
  std::string message;
};

// The command line's flags, in the help's order. A name has one row, except a flag whose
// words mean two things: each meaning is a Choice row of its own, and the argument picks the
// first row whose words hold it (--ads off is the build's advertising, --ads yes the simulated
// player's choice); a missing or refused argument is answered by the first row.
class FlagTable {
 public:
  static std::span<const Flag> Flags();
  // Checked in this order; when several break, the last one's message is the answer.
  static std::span<const FlagRule> Rules();
  // The rows a word of the command line names (by name or alias), in the table's order;
  // empty when it is no flag.
  static std::vector<const Flag*> RowsOf(std::string_view word);
  // Whether a word is a whole number the flags can hold (digits only, within 64 bits): an
  // optional number is taken only then.
  static bool IsWholeNumber(const std::string& word);
};

}  // namespace cacao
