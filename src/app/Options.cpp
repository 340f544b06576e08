#include "app/Options.h"

#include <algorithm>
#include <sstream>

#include "app/FlagTable.h"

namespace cacao {
namespace {

constexpr std::size_t kUsageColumns = 24;  // the help's flags, then their lines from here

// The word after a flag, when it is the flag's argument: a following flag never is, and an
// optional number only when it is a whole number.
const std::string* ArgumentOf(const Flag& flag, const std::vector<std::string>& args, std::size_t i) {
  if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return nullptr;
  const std::string& next = args[i + 1];
  if (flag.optional && flag.argument == FlagArgument::Number && !FlagTable::IsWholeNumber(next)) return nullptr;
  return &next;
}

// The row whose words hold a Choice's argument (a flag with two meanings has a row for each).
const Flag* RowFor(const std::vector<const Flag*>& rows, const std::string& argument) {
  for (const Flag* row : rows) {
    for (const std::string& choice : row->choices) {
      if (choice == argument) return row;
    }
  }
  return nullptr;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  bool simulatorOnlyGiven = false;  // a flag that means something only with --simulate
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::vector<const Flag*> rows = FlagTable::RowsOf(args[i]);
    if (rows.empty()) {
      r.error = "unknown option \"" + args[i] + "\" (see --help)";
      return r;
    }
    const Flag* flag = rows.front();
    const std::string name = flag->name;
    const std::string* argument = nullptr;
    if (flag->argument != FlagArgument::None) {
      argument = ArgumentOf(*flag, args, i);
      if (argument) {
        ++i;
      } else if (!flag->optional) {
        r.error = name + " needs " + flag->needs;
        return r;
      }
    }
    const std::string refused = name + " " + flag->refusal + (argument ? ", not \"" + *argument + "\"" : "");
    if (argument && flag->argument == FlagArgument::Choice) {
      flag = RowFor(rows, *argument);
      if (!flag) {
        r.error = refused;
        return r;
      }
    }
    if (argument && flag->argument == FlagArgument::Path && argument->empty() && !flag->refusal.empty()) {
      r.error = name + " " + flag->refusal;
      return r;
    }
    std::string error;
    if (!flag->set(r.options, argument, error)) {
      r.error = error.empty() ? refused : error;
      return r;
    }
    simulatorOnlyGiven = simulatorOnlyGiven || flag->simulatorOnly;
  }
  for (const FlagRule& rule : FlagTable::Rules()) {
    if (rule.broken(r.options, simulatorOnlyGiven)) r.error = rule.message;
  }
  return r;
}

// Each flag's lines under its name, in the table's order.
std::string HelpText() {
  std::ostringstream out;
  const std::string indent(2 + kUsageColumns, ' ');
  out << "Cacao Works: an idle chocolate-factory tycoon.\n\n"
         "Usage: cacaoworks [options]\n\n"
         "  (no options)            play in a window (540x960, resizable); mouse as finger, wheel to zoom\n";
  for (const Flag& flag : FlagTable::Flags()) {
    std::string usage = std::string(flag.name) + (*flag.shown ? std::string(" ") + flag.shown : "");
    usage.resize(std::max(usage.size() + 1, kUsageColumns), ' ');
    out << "  " << usage;
    std::istringstream lines(flag.help);
    std::string line;
    for (bool first = true; std::getline(lines, line); first = false) out << (first ? "" : indent) << line << "\n";
  }
  out << "\nExit status: 0 played (or a check passed, or stopped by SIGTERM/SIGINT with the game saved),\n"
         "1 the game could not start or a check failed, 2 a bad command line, 3 no window could be\n"
         "opened (no usable display), 4 the last saves failed (a full disk), 5 another copy of the\n"
         "game is running on the same data folder.\n";
  return out.str();
}

}  // namespace cacao
