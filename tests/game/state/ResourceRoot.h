#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/state/AreaModel.h"
#include "game/state/GloBalModel.h"
#include "game/state/NUMModel.h"
#include "support/TempFolder.h"

namespace cacao::test {

// Points the resources at a temporary assets folder while it lives; files are written
// under Doc/ by name. The build's assets come back afterwards.
class ScopedTables {
 public:
  ScopedTables() : folder_("cacao-tables") {
    // The once-read tables are made from the shipped assets before the root moves, as a
    // game would have read them at its start.
    GloBalModel::Instance();
    AreaModel::Instance();
    NUMModel::Instance();
    std::filesystem::create_directories(folder_.path() / "Doc");
    Resources::SetRoot(folder_.path());
  }
  ~ScopedTables() { Resources::SetRoot(Resources::DefaultRoot()); }
  ScopedTables(const ScopedTables&) = delete;
  ScopedTables& operator=(const ScopedTables&) = delete;

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path() / "Doc" / (name + ".json"), std::ios::binary | std::ios::trunc) << text;
    Resources::ClearCache();
  }
  std::filesystem::path docDir() const { return folder_.path() / "Doc"; }

 private:
  TempFolder folder_;
};

}  // namespace cacao::test
