/*
 * These tests run LocalizationCheck on the shipped tables and on damaged copies, and compare the
 * messages it returns. BrokenTable builds a copy in a temporary folder, so the shipped files stay
 * unchanged. The check covers the table itself and also the ids that code, data sheets and
 * interface templates ask for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/localization/LocalizationCheck.h"
#include "support/TempFolder.h"

namespace cacao::test {
namespace {

namespace fs = std::filesystem;

// The shipped tables in <temp>/Doc with one fixture's Localization.json laid over them.
class BrokenTable {
 public:
  // The whole Doc folder is copied first, so the other sheets are present, and then one file is
  // replaced. An empty fixture name leaves the copy equal to the shipped tables.
  explicit BrokenTable(const std::string& fixture) {
    fs::copy(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc", doc(), fs::copy_options::recursive);
    if (!fixture.empty()) {
      // The target already exists after the first copy, and copy_file would throw without
      // overwrite_existing.
      fs::copy_file(fs::path(CACAO_TEST_FIXTURES) / "localization" / fixture / "Localization.json",
                    doc() / "Localization.json", fs::copy_options::overwrite_existing);
    }
  }
  fs::path doc() const { return folder_.path() / "Doc"; }
  fs::path root() const { return folder_.path(); }

 private:
  TempFolder folder_{"cacao-l10n-check"};
};

// Each message ends with a line break, so a search can look through them together and an exact
// comparison also shows that there are no extra ones.
std::string Joined(const TableCheckResult& result) {
  std::string all;
  for (const std::string& m : result.messages) all += m + "\n";
  return all;
}

TEST(LocalizationCheck, TheShippedTableHasEveryIdInEveryLanguage) {
  const TableCheckResult result = LocalizationCheck::Run(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc");
  EXPECT_TRUE(result.ok()) << Joined(result);
}

TEST(LocalizationCheck, BrokenFixturesNameTheIdAndTheColumn) {
  struct Case {
    const char* fixture;
    const char* expected;
  };
  // The expected texts are looked up as parts of the output, because a small fixture table
  // produces other messages too. That is why empty_column can appear several times, each time for
  // a different complaint.
  const Case cases[] = {
      {"duplicate_id", "Doc/Localization.json: id \"ui_maxlevel\" appears twice (row 1 and row 3"},
      {"row_without_id", "Doc/Localization.json: row 2: member \"id\" is missing"},
      {"empty_column", "Doc/Localization.json: id \"ui_maxlevel\": column \"French\" is empty"},
      {"placeholder_mismatch",
       "id \"ui_goodscapacity_Locked\": column \"German\" has the placeholders {1}, English has {0}"},
      {"truncated_file", "Doc/Localization.json: not valid JSON"},
      // Small tables lack what the code, the sheets and the areas ask for.
      {"empty_column", "id \"tip_video_not_ready\" (asked for by the game's code) has no row"},
      {"empty_column", "id \"TreeRecovery_Des\" (asked for by Doc/TreeRecovery.json) has no row"},
      {"empty_column", "id \"Plantation\" (asked for by the game's code) has no row"},
  };
  for (const Case& c : cases) {
    // The temporary folder belongs to this object, so it has to stay in scope while the check
    // reads from it.
    BrokenTable table(c.fixture);
    const TableCheckResult result = LocalizationCheck::Run(table.doc());
    EXPECT_NE(Joined(result).find(c.expected), std::string::npos) << c.fixture << " gave:\n" << Joined(result);
  }
  // The placeholders that do agree, and the filled columns, are not reported.
  BrokenTable mismatch("placeholder_mismatch");
  const std::string said = Joined(LocalizationCheck::Run(mismatch.doc()));
  EXPECT_EQ(said.find("column \"French\""), std::string::npos) << said;
}

TEST(LocalizationCheck, IdsNamedByInterfaceTemplatesMustHaveRows) {
  BrokenTable table("");
  // The UI folder lies beside Doc, not inside it. The check is given Doc and still has to find the
  // templates next to it.
  fs::create_directories(table.root() / "UI");
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // check runs. The second label has an empty id and must not be reported as a missing row.
  std::ofstream(table.root() / "UI/Extra.json") << R"({"name": "Extra", "components": [],
    "children": [{"name": "Label", "components": [{"type": "Text"}, {"type": "LocalizationText", "id": "ui_extra"}]},
                 {"name": "Code", "components": [{"type": "Text"}, {"type": "LocalizationText", "id": ""}]}]})";
  const TableCheckResult result = LocalizationCheck::Run(table.doc());
  // The full output is compared here. The tables are otherwise the shipped ones, so ui_extra must
  // be the single complaint.
  EXPECT_EQ(Joined(result), "Doc/Localization.json: id \"ui_extra\" (asked for by UI/Extra.json) has no row\n");
}

}  // namespace
}  // namespace cacao::test
