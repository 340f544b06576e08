/*
 * Keeps the path list inside a function, so registrations made during static initialisation find
 * it constructed whichever source initialises first.
 */
#include "engine/resources/RequiredTemplates.h"

namespace cacao {
namespace {
std::vector<std::string>& Paths() {
  static std::vector<std::string> paths;
  return paths;
}
}  // namespace

const std::vector<std::string>& RequiredTemplates::All() { return Paths(); }

RequiredTemplates::Registration::Registration(const char* path) { Paths().emplace_back(path); }

}  // namespace cacao
