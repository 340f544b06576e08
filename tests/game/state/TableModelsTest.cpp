/*
 * Checks how the game's table models turn JSON text into rows, and how plain text files are
 * written and read back. ValueModel is exercised through its shared instance, with sheets that
 * ScopedTables supplies under a name; AreaModel, NUMModel and most of the GloBalModel checks build
 * a model straight from a literal. Failed lookups give null or an empty result, and where a
 * message matters a LogCapture is set up before the call that should log it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResourceRoot.h"
#include "engine/core/Log.h"
#include "game/state/AreaModel.h"
#include "game/state/DataOperation.h"
#include "game/state/GloBalModel.h"
#include "game/state/NUMModel.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

TEST(ValueModel, MissingMembersKeepDefaultsAndTheFirstEqualLevelWins) {
  test::ScopedTables tables;
  tables.Write("Sparse", R"([{"Level": 1, "Value": 5}])");
  tables.Write("Twice", R"([{"Level": 2, "Value": 1, "Extra": "ignored"}, {"Level": 2, "Value": 9}])");
  auto& model = ValueModel::Instance();
  const ValueVO* row = model.GetValueByLevel("Sparse", 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Level, 1);
  EXPECT_EQ(row->Value, 5.0f);
  EXPECT_EQ(row->Cost, 0.0f);
  EXPECT_EQ(row->Stage, 0);
  EXPECT_TRUE(row->Name.empty());
  // Rows are found by their Level value, not by position: the sheet has a first row, but its level
  // is 1, so 0 finds nothing.
  EXPECT_EQ(model.GetValueByLevel("Sparse", 0), nullptr);
  ASSERT_NE(model.GetValueByLevel("Twice", 2), nullptr);
  // Both rows have level 2 with values 1 and 9; getting 1 shows that the search keeps table order.
  // The unknown member Extra does not spoil its row.
  EXPECT_EQ(model.GetValueByLevel("Twice", 2)->Value, 1.0f);
}

TEST(ValueModel, KeepsParsedSheetsUntilTheirTextChanges) {
  test::ScopedTables tables;
  tables.Write("Price", R"([{"Level": 1, "Value": 5, "Cost": 80}])");
  auto& model = ValueModel::Instance();
  const ValueVO* first = model.GetValueByLevel("Price", 1);
  model.GetValueByLevel("Sparse", 1);                   // another sheet (missing here) in between
  // Compares addresses, not contents, so a fresh parse giving equal rows would still fail here.
  EXPECT_EQ(model.GetValueByLevel("Price", 1), first);  // same rows: not parsed again

  tables.Write("Price", R"([{"Level": 1, "Value": 7}])");
  const ValueVO* changed = model.GetValueByLevel("Price", 1);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->Value, 7.0f);
  // Callers may hold a row pointer across a change of the sheet, so the old rows must outlive the
  // new parse.
  EXPECT_EQ(first->Value, 5.0f);  // a row handed out earlier stays valid
  EXPECT_EQ(ValueModel::ReadSheet("Price")->front().Value, 7.0f);
}

TEST(ValueModel, AnUnreadableSheetGivesNoRowAndSaysWhich) {
  // A sheet's text is read once a process: each run of this test breaks a sheet of its own.
  static int run = 0;
  // With --gtest_repeat the counter gives Broken1, Broken2 and so on.
  const std::string sheet = "Broken" + std::to_string(++run);
  test::ScopedTables tables;
  tables.Write(sheet, R"([{"Level": 1, "Value": 5},)");
  LogCapture log;
  EXPECT_EQ(ValueModel::Instance().GetValueByLevel(sheet, 1), nullptr);
  EXPECT_TRUE(log.Contains("value sheet " + sheet + ":"));
}

TEST(AreaModel, RowsOfOneAreaInTableOrder) {
  const AreaModel model(std::string(R"([
    {"Area": "Plantation", "SheetName": "TreeRecovery"},
    {"Area": "Production", "SheetName": "GoodsCapacity1", "Percentage": 0},
    {"Area": "Plantation", "SheetName": "WorkerSpeed", "Percentage": 1}])"));
  const auto plantation = model.GetValueByName("Plantation");
  ASSERT_EQ(plantation.size(), 2u);
  EXPECT_EQ(plantation[0].SheetName, "TreeRecovery");
  EXPECT_EQ(plantation[1].SheetName, "WorkerSpeed");
  EXPECT_EQ(plantation[1].Percentage, 1);
  EXPECT_TRUE(model.GetValueByName("Office").empty());
}

// The table spells the name with one underscore before Froklift, the enumerator with two, so the
// row matches no constant. "End" is refused as well, which leaves one of three rows in Dic().
TEST(GloBalModel, MisspeltNamesAreRejectedAndTheirLookupFails) {
  LogCapture log;
  const GloBalModel model(std::string(R"([
    {"Config": 6, "GlobalParamName": "BasicMoveSpeed_Froklift"},
    {"Config": 5, "GlobalParamName": "ClickSpeedUpTime"},
    {"Config": 1, "GlobalParamName": "End"}])"));
  EXPECT_TRUE(log.Contains("错误的str BasicMoveSpeed_Froklift"));
  EXPECT_TRUE(log.Contains("错误的str End"));
  EXPECT_EQ(model.GetGlobalVoByType(GlobalNum::BasicMoveSpeed__Froklift), nullptr);
  EXPECT_TRUE(log.Contains("错误的type"));
  ASSERT_NE(model.GetGlobalVoByType(GlobalNum::ClickSpeedUpTime), nullptr);
  EXPECT_EQ(model.GetGlobalVoByType(GlobalNum::ClickSpeedUpTime)->Config, 5.0f);
  EXPECT_EQ(model.Dic().size(), 1u);
}

TEST(GloBalModel, TheShippedTableHoldsEveryConstant) {
  Resources::SetRoot(Resources::DefaultRoot());
  const GloBalModel& model = GloBalModel::Instance();
  // Rejected names do not enter Dic(), so a misspelt or absent row in the shipped table makes the
  // size fall short.
  EXPECT_EQ(model.Dic().size(), static_cast<std::size_t>(Enums::kGlobalCount));
  EXPECT_EQ(Enums::GlobalNumName(GlobalNum::BasicMoveSpeed__Froklift), "BasicMoveSpeed__Froklift");
}

TEST(NUMModel, UnitsByPowerAndByRow) {
  LogCapture log;
  const NUMModel model(std::string(R"({"NUM": [{"Unit": "K"}, {"Unit": "M"}, {"Unit": "B"}]})"));
  EXPECT_TRUE(log.Contains("3 NUM表长度"));
  // Starts at a value no remainder can have, so the checks below prove that r is written.
  int r = -1;
  // 7 = 2 * 3 + 1: two whole thousands pick the second unit, M, and the remainder 1 goes to r.
  EXPECT_EQ(model.GetUnitByE(7, r), "M");
  EXPECT_EQ(r, 1);
  EXPECT_EQ(model.GetUnitByE(3, r), "K");
  EXPECT_EQ(r, 0);
  EXPECT_EQ(model.GetUnitByID(1), "K");
  EXPECT_EQ(model.GetUnitByE(2, r), "");  // below 10^3
  // IDs count from 1, so with three units 4 is just past the end.
  EXPECT_EQ(model.GetUnitByID(4), "");

  const NUMModel missing(std::nullopt);
  EXPECT_TRUE(log.Contains("NUM表失败"));
  EXPECT_FALSE(missing.Loaded());
  EXPECT_EQ(missing.GetUnitByID(1), "");
}

TEST(DataOperation, WriteReplacesReadMissingLogsThePath) {
  test::TempFolder folder;
  const std::string file = (folder / "save.txt").string();
  auto& data = DataOperation::Instance();
  LogCapture log;
  EXPECT_FALSE(data.ReadData(file).has_value());
  EXPECT_TRUE(log.Contains(file));
  ASSERT_TRUE(data.WriteData(file, "a much longer first text"));
  ASSERT_TRUE(data.WriteData(file, "short"));
  // Shorter than the first text on purpose: a write that did not truncate would leave its tail
  // behind.
  EXPECT_EQ(data.ReadData(file), "short");
  ASSERT_TRUE(data.ClearData(file));
  // An empty text, not nullopt: after clearing, the file still reads successfully, unlike the
  // missing file above.
  EXPECT_EQ(data.ReadData(file), "");
}

}  // namespace
}  // namespace cacao
