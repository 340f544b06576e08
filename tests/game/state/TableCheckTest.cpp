#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state/TableCheck.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

// The shipped tables with one fixture's broken files laid over them.
class BrokenTables {
 public:
  explicit BrokenTables(const std::string& fixture) {
    fs::copy(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc", folder_.path(), fs::copy_options::recursive);
    if (!fixture.empty()) {
      for (const auto& file : fs::directory_iterator(fs::path(CACAO_TEST_FIXTURES) / "tables" / fixture)) {
        fs::copy_file(file.path(), folder_.path() / file.path().filename(), fs::copy_options::overwrite_existing);
      }
    }
  }
  const fs::path& dir() const { return folder_.path(); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path() / name, std::ios::trunc) << text;
  }

 private:
  test::TempFolder folder_{"cacao-tables"};
};

std::string Joined(const TableCheckResult& result) {
  std::string all;
  for (const std::string& m : result.messages) all += m + "\n";
  return all;
}

bool Mentions(const TableCheckResult& result, const std::string& text) {
  return Joined(result).find(text) != std::string::npos;
}

TEST(TableCheck, TheShippedTablesAreSound) {
  const TableCheckResult result = TableCheck::Run(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc");
  EXPECT_TRUE(result.ok()) << Joined(result);
}

TEST(TableCheck, BrokenFixturesNameFileRowAndMember) {
  struct Case {
    const char* fixture;
    const char* expected;
  };
  const Case cases[] = {
      {"missing_level", "Doc/NumberOfTrucks.json: row 4 (Level 5): member \"Level\" should be 4"},
      {"misspelt_constant", "Doc/Global.json: row 15: member \"GlobalParamName\" \"BasicMoveSpeed_Froklift\" names no constant"},
      {"misspelt_constant", "the constant \"BasicMoveSpeed__Froklift\" is missing"},
      {"truncated_file", "Doc/ChocolateUnitPrice.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    BrokenTables tables(c.fixture);
    const TableCheckResult result = TableCheck::Run(tables.dir());
    EXPECT_FALSE(result.ok()) << c.fixture;
    EXPECT_TRUE(Mentions(result, c.expected)) << c.fixture << " gave:\n" << Joined(result);
  }
}

TEST(TableCheck, StagesLimitsAndAreaPages) {
  BrokenTables tables("");
  tables.Write("TruckSpeed.json", R"([
    {"Level": 1, "Stage": 1, "StageMaxLevel": 2, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"},
    {"Level": 2, "Stage": 2, "StageMaxLevel": 2, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"},
    {"Level": 3, "Stage": 2, "StageMaxLevel": 3, "Cost": "x", "Value": 0, "Name": "a", "Des": "b"}])");
  tables.Write("NumberOfTrucks.json", R"([
    {"Level": 1, "Stage": 5, "StageMaxLevel": 1, "Cost": 1, "Value": 9, "Name": "a", "Des": "b"}])");
  tables.Write("AreaMap.json", R"([{"Area": "Plantation", "SheetName": "Nowhere"}])");
  const TableCheckResult result = TableCheck::Run(tables.dir());
  EXPECT_TRUE(Mentions(result, "Doc/TruckSpeed.json: row 1 (Level 1): member \"StageMaxLevel\" is 2, the stage's last level is 1"));
  EXPECT_TRUE(Mentions(result, "Doc/TruckSpeed.json: row 3: member \"Cost\" should be a finite number"));
  EXPECT_TRUE(Mentions(result, "Doc/NumberOfTrucks.json: row 1: member \"Value\" should be 1 to 8"));
  EXPECT_TRUE(Mentions(result, "member \"SheetName\" \"Nowhere\" is not a value sheet"));
  EXPECT_TRUE(Mentions(result, "the area \"Office\" has no rows"));
  EXPECT_TRUE(Mentions(result, "the sheet \"TruckSpeed\" is on no area's page"));

  tables.Write("TruckSpeed.json", R"([
    {"Level": 1, "Stage": 2, "StageMaxLevel": 1, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"},
    {"Level": 2, "Stage": 1, "StageMaxLevel": 2, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"}])");
  EXPECT_TRUE(Mentions(TableCheck::Run(tables.dir()), "row 2 (Level 2): member \"Stage\" goes down"));
}

TEST(TableCheck, MissingFilesAndWrongShapes) {
  BrokenTables tables("");
  fs::remove(tables.dir() / "GoodsCapacity3.json");
  tables.Write("NUM.json", R"([{"Unit": "K"}])");
  tables.Write("Global.json", R"({"values": []})");
  const TableCheckResult result = TableCheck::Run(tables.dir());
  EXPECT_TRUE(Mentions(result, "Doc/GoodsCapacity3.json: missing"));
  EXPECT_TRUE(Mentions(result, "Doc/NUM.json: should be an object with the member \"NUM\""));
  EXPECT_TRUE(Mentions(result, "Doc/Global.json: should be a bare array of rows"));
}

}  // namespace
}  // namespace cacao
