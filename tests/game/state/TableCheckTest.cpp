/*
 * Checks the validator of the game's data tables by breaking them on purpose. A test copies the
 * shipped tables to a temporary folder, damages one or more files, runs TableCheck over the folder
 * and searches the joined messages for the expected text. The shipped tables themselves must pass,
 * which is what lets a message be put down to the damage. Expected texts name file, row and
 * member, so rewording a message or reordering rows in a shipped table means changing the cases
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/state/TableCheck.h"
#include "game/state/TableText.h"
#include "game/state/ValueVO.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

// The shipped tables with one fixture's broken files laid over them.
class BrokenTables {
 public:
  // An empty fixture name leaves the shipped tables as they are, for tests that do their own
  // damage through Write or Change.
  explicit BrokenTables(const std::string& fixture) {
    fs::copy(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc", folder_.path(), fs::copy_options::recursive);
    if (!fixture.empty()) {
      for (const auto& file : fs::directory_iterator(fs::path(CACAO_TEST_FIXTURES) / "tables" / fixture)) {
        // The shipped file of the same name is already there, so without overwrite_existing the
        // copy would fail with an exception.
        fs::copy_file(file.path(), folder_.path() / file.path().filename(), fs::copy_options::overwrite_existing);
      }
    }
  }
  const fs::path& dir() const { return folder_.path(); }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a check reads it. Binary mode keeps the bytes exactly as given.
    std::ofstream(folder_.path() / name, std::ios::binary | std::ios::trunc) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The shipped file with its first occurrence of `from` replaced.
  void Change(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = Read(name);
    const std::size_t at = text.find(from);
    // ASSERT_NE leaves only this function, so the caller carries on with an undamaged table. The
    // message names the text that a changed shipped table no longer contains.
    ASSERT_NE(at, std::string::npos) << from;
    // replace edits text in place and returns it, so the whole changed file is written back.
    Write(name, text.replace(at, from.size(), to));
  }

 private:
  test::TempFolder folder_{"cacao-tables"};
};

std::string Joined(const TableCheckResult& result) {
  std::string all;
  for (const std::string& m : result.messages) all += m + "\n";
  return all;
}

// A plain substring search over all messages: a case may give only the telling part of a line, and
// other messages do not disturb it.
bool Mentions(const TableCheckResult& result, const std::string& text) {
  return Joined(result).find(text) != std::string::npos;
}

// The baseline for the rest: if this fails, look at the tables or the rules before the other
// failures here.
TEST(TableCheck, TheShippedTablesAreSound) {
  const TableCheckResult result = TableCheck::Run(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc");
  EXPECT_TRUE(result.ok()) << Joined(result);
}

TEST(TableCheck, BrokenFixturesNameFileRowAndMember) {
  struct Case {
    const char* fixture;
    const char* expected;
  };
  // One misspelt constant is expected to give two messages, one for the unknown name in its row
  // and one for the real name that is now absent, so that fixture is listed twice.
  const Case cases[] = {
      {"missing_level", "Doc/NumberOfTrucks.json: row 4 (Level 5): member \"Level\" should be 4"},
      {"misspelt_constant",
       "Doc/Global.json: row 15: member \"GlobalParamName\" \"BasicMoveSpeed_Froklift\" names no constant"},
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
  // Level 1 is the only row of stage 1 but claims that the stage runs to level 2. Row 3 holds text
  // where a number belongs, and both faults must be reported.
  tables.Write("TruckSpeed.json", R"([
    {"Level": 1, "Stage": 1, "StageMaxLevel": 2, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"},
    {"Level": 2, "Stage": 2, "StageMaxLevel": 2, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"},
    {"Level": 3, "Stage": 2, "StageMaxLevel": 3, "Cost": "x", "Value": 0, "Name": "a", "Des": "b"}])");
  // A single row is enough here: its value of 9 is above the limit of 8.
  tables.Write("NumberOfTrucks.json", R"([
    {"Level": 1, "Stage": 5, "StageMaxLevel": 1, "Cost": 1, "Value": 9, "Name": "a", "Des": "b"}])");
  // This one row replaces the whole map, which causes three faults: it names an unknown sheet,
  // Office is left without rows, and TruckSpeed is on no page.
  tables.Write("AreaMap.json", R"([{"Area": "Plantation", "SheetName": "Nowhere"}])");
  const TableCheckResult result = TableCheck::Run(tables.dir());
  EXPECT_TRUE(Mentions(
      result, "Doc/TruckSpeed.json: row 1 (Level 1): member \"StageMaxLevel\" is 2, the stage's last level is 1"));
  EXPECT_TRUE(Mentions(result, "Doc/TruckSpeed.json: row 3: member \"Cost\" should be a finite number"));
  EXPECT_TRUE(Mentions(result, "Doc/NumberOfTrucks.json: row 1: member \"Value\" should be 1 to 8"));
  EXPECT_TRUE(Mentions(result, "member \"SheetName\" \"Nowhere\" is not a value sheet"));
  EXPECT_TRUE(Mentions(result, "the area \"Office\" has no rows"));
  EXPECT_TRUE(Mentions(result, "the sheet \"TruckSpeed\" is on no area's page"));

  // Replaces the earlier TruckSpeed table, whose stages never went down. Here the stage falls from
  // 2 to 1 between the rows.
  tables.Write("TruckSpeed.json", R"([
    {"Level": 1, "Stage": 2, "StageMaxLevel": 1, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"},
    {"Level": 2, "Stage": 1, "StageMaxLevel": 2, "Cost": 1, "Value": 0, "Name": "a", "Des": "b"}])");
  EXPECT_TRUE(Mentions(TableCheck::Run(tables.dir()), "row 2 (Level 2): member \"Stage\" goes down"));
}

TEST(TableCheck, MissingFilesAndWrongShapes) {
  BrokenTables tables("");
  fs::remove(tables.dir() / "GoodsCapacity3.json");
  // The two files are given each other's shape: NUM should be an object around its rows and gets a
  // bare array, while Global should be a bare array and gets an object.
  tables.Write("NUM.json", R"([{"Unit": "K"}])");
  tables.Write("Global.json", R"({"values": []})");
  const TableCheckResult result = TableCheck::Run(tables.dir());
  EXPECT_TRUE(Mentions(result, "Doc/GoodsCapacity3.json: missing"));
  EXPECT_TRUE(Mentions(result, "Doc/NUM.json: should be an object with the member \"NUM\""));
  EXPECT_TRUE(Mentions(result, "Doc/Global.json: should be a bare array of rows"));
}

// What the check passes the game reads as written, and values that would stall the game or
// break its coins are refused: one case per fault, each on the shipped tables.
TEST(TableCheck, RefusesWhatTheGameCannotReadOrWouldMisplay) {
  struct Case {
    const char* file;
    std::string from, to;
    const char* expected;
  };
  // The NUL case passes a length of 2, since a string built from the literal alone would end
  // before the NUL. 1e39 is beyond any float; 3.4e38 still fits one but breaks the 1e30 limit,
  // which 1e30 itself also fails. After level 2147483647 the next level is expected to be
  // 2147483648, so that sum has to be made in more than 32 bits.
  const Case cases[] = {
      {"WorkerSpeed.json", "[", std::string("[\0", 2), "Doc/WorkerSpeed.json: holds a NUL byte"},
      {"WorkerSpeed.json", "\"Value\": 0.0125", "\"Value\": 1e39",
       "row 2: member \"Value\" is 1e+39, more than a float holds"},
      {"WorkerSpeed.json", "\"Level\": 2,", "\"Level\": 1e20,",
       "row 2: member \"Level\" should be a whole number from"},
      {"WorkerSpeed.json", "\"Value\": 0.0125", "\"Value\": -1",
       "row 2 (Level 2): member \"Value\" is -1, it should be 0 or more"},
      {"EfficiencyOfWorkers.json", "\"Value\": 0.5,", "\"Value\": 0,",
       "(Level 1): member \"Value\" is 0, it should be more than 0"},
      {"CapacityOfTrucks.json", "\"Value\": 32,", "\"Value\": 1e30,",
       "(Level 1): member \"Value\" is 1e+30, it should be below 1e+30"},
      {"ChocolateUnitPrice.json", "\"Value\": 5,", "\"Value\": 3.4e38,",
       "(Level 1): member \"Value\" is 3.4e+38, it should be below 1e+30"},
      {"ChocolateUnitPrice.json", "\"Cost\": 138,", "\"Cost\": -2,",
       "(Level 1): member \"Cost\" is -2, it should be 0 or more"},
      {"TruckSpeed.json", "\"Cost\": 6.96,", "\"Cost\": 3.4e38,",
       "(Level 1): member \"Cost\" is 3.4e+38, it should be below 1e+30"},
      {"WorkerSpeed.json", "\"Cost\": 22,", "\"Cost\": 5,",
       "(Level 2): member \"Cost\" is 5, less than the level before (6.96)"},
      {"NumberOfTrucks.json", "\"Level\": 7,", "\"Level\": 2147483647,", "member \"Level\" should be 2147483648"},
      {"UITypeJson.json", "\"UIList\"", "\"UILost\"", "Doc/UITypeJson.json: member \"UIList\" should list the panels"},
      {"UITypeJson.json", "\"UI/MainPage\"", "\"UI/NoSuchPage\"",
       "Doc/UITypeJson.json: row 1: panel \"MainPage\" names the template UI/NoSuchPage, which is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Fresh tables for each case, so that one case's fault cannot produce another's message.
    BrokenTables tables("");
    tables.Change(c.file, c.from, c.to);
    const TableCheckResult result = TableCheck::Run(tables.dir());
    EXPECT_TRUE(Mentions(result, c.expected)) << Joined(result);
  }
  BrokenTables missing("");
  fs::remove(missing.dir() / "UITypeJson.json");
  EXPECT_TRUE(Mentions(TableCheck::Run(missing.dir()), "Doc/UITypeJson.json: missing"));

  // A byte-order mark is read by the game and so passes.
  BrokenTables marked("");
  // The three bytes are the UTF-8 byte-order mark, put in front of otherwise unchanged text.
  marked.Write("WorkerSpeed.json", "\xEF\xBB\xBF" + marked.Read("WorkerSpeed.json"));
  EXPECT_TRUE(TableCheck::Run(marked.dir()).ok()) << Joined(TableCheck::Run(marked.dir()));
  ValueList rows;
  // An empty result means no error. The row count then shows that the game's own reader got past
  // the mark to the rows, not just that it kept quiet.
  EXPECT_TRUE(TableText::Fill("values", marked.Read("WorkerSpeed.json"), rows).empty());
  EXPECT_EQ(rows.values.size(), 41u);
}

// An achievement the game could not count, pay or reach in order is refused, naming its row.
TEST(TableCheck, RefusesAchievementsThatCannotBeReachedOrPaidOnce) {
  struct Case {
    std::string from, to;
    const char* expected;
  };
  // Change replaces only the first match, so each search text must first occur in the row the
  // message names; the diamonds case includes the icon to pin it down. Rows 8 and 9 are two tiers
  // of one kind with targets 100 and 2000. Targets must strictly rise within a kind, so a second
  // tier of 100 is refused just like one of 50. A repeated id is reported at the later row.
  const Case cases[] = {
      {"\"kind\": \"BoxesPacked\", \"target\": 100,", "\"kind\": \"BoxesSold\", \"target\": 100,",
       "Doc/Achievement.json: row 8: member \"kind\" \"BoxesSold\" is no kind of count the game keeps"},
      {"\"target\": 100,", "\"target\": 0,", "row 8: member \"target\" is 0, it should be more than 0"},
      {"\"target\": 100,", "\"target\": -5,", "row 8: member \"target\" is -5, it should be more than 0"},
      {"\"diamonds\": 5, \"icon\": \"Main/GoodsCapacity1\"", "\"diamonds\": -1, \"icon\": \"Main/GoodsCapacity1\"",
       "row 8: member \"diamonds\" is -1, it should be 0 or more"},
      {"\"id\": \"BoxesPacked_2\"", "\"id\": \"BoxesPacked_1\"",
       "row 9: member \"id\" \"BoxesPacked_1\" is also row 8's"},
      {"\"target\": 2000,", "\"target\": 100,",
       "row 9: member \"target\" is 100, not above the BoxesPacked tier before it (100)"},
      {"\"target\": 2000,", "\"target\": 50,",
       "row 9: member \"target\" is 50, not above the BoxesPacked tier before it"},
      {"\"target\": 2000,", "\"target\": \"lots\",", "row 9: member \"target\" should be a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    BrokenTables tables("");
    tables.Change("Achievement.json", c.from, c.to);
    EXPECT_TRUE(Mentions(TableCheck::Run(tables.dir()), c.expected)) << Joined(TableCheck::Run(tables.dir()));
  }
  BrokenTables missing("");
  fs::remove(missing.dir() / "Achievement.json");
  EXPECT_TRUE(Mentions(TableCheck::Run(missing.dir()), "Doc/Achievement.json: missing"));
}

// The interface atlas next to the tables is checked too, naming the sprite.
TEST(TableCheck, ChecksTheInterfaceAtlas) {
  // A whole assets folder is built here, since the atlas is looked up beside Doc and not inside
  // it.
  test::TempFolder assets("cacao-assets");
  fs::copy(fs::path(CACAO_SOURCE_DIR) / "assets" / "Doc", assets.path() / "Doc", fs::copy_options::recursive);
  // An output stream creates no folders, so the atlas folder has to exist before the broken file
  // is written into it.
  fs::create_directories(assets.path() / "UI" / "Atlas");
  fs::copy(fs::path(CACAO_SOURCE_DIR) / "assets" / "UI", assets.path() / "UI", fs::copy_options::recursive);
  // Passing before the damage shows that the copied layout is complete and that the later message
  // comes from the atlas alone.
  EXPECT_TRUE(TableCheck::Run(assets.path() / "Doc").ok());
  // The file is still valid JSON with its sprite present; only the rect has the wrong type, text
  // in place of numbers.
  std::ofstream(assets.path() / "UI/Atlas/Main.json", std::ios::trunc)
      << R"({"image": "UI/Atlas/Main.png", "width": 512, "height": 256, "sprites": {"coin": {"rect": "here"}}})";
  EXPECT_TRUE(
      Mentions(TableCheck::Run(assets.path() / "Doc"), "UI/Atlas/Main: sprite \"coin\" should have a \"rect\""));
}

// The diamond shop's rows: a price the balance pays (a negative one would grant diamonds), an
// effect the shop has, a lasting bonus with a cap, each item once.
TEST(TableCheck, RefusesDiamondShopItemsThatGiveAwayOrNeverEnd) {
  struct Case {
    std::string from, to;
    const char* expected;
  };
  // Row 1 is the lasting bonus, so a cap of 0, which elsewhere means no limit, is refused for it,
  // and -1 is refused by the general rule. The last case keeps row 2's own id and changes only its
  // effect, so it is caught by the rule of one SalesBonus item and not by the one on repeated ids.
  const Case cases[] = {
      {"\"price\": 25,", "\"price\": -25,",
       "Doc/DiamondShop.json: row 2: member \"price\" is -25, it should be more than 0"},
      {"\"price\": 25,", "\"price\": 0,", "row 2: member \"price\" is 0, it should be more than 0"},
      {"\"price\": 25,", "\"price\": 2.5,", "row 2: member \"price\" is 2.5, it should be a whole number"},
      {"\"effect\": \"DoubleEarnings\"", "\"effect\": \"TripleEarnings\"",
       "row 2: member \"effect\" \"TripleEarnings\" is no effect the shop has"},
      {"\"amount\": 3600,", "\"amount\": 0,", "row 2: member \"amount\" is 0, it should be more than 0"},
      {"\"cap\": 10}", "\"cap\": 0}", "row 1: member \"cap\" is 0, a lasting bonus needs a cap above 0"},
      {"\"cap\": 10}", "\"cap\": -1}", "row 1: member \"cap\" is -1, it should be 0 (no limit) or more"},
      {"\"id\": \"DoubleHour\"", "\"id\": \"SalesBonus\"", "row 2: member \"id\" \"SalesBonus\" is also row 1's"},
      {"\"effect\": \"DoubleEarnings\", \"amount\": 3600", "\"effect\": \"SalesBonus\", \"amount\": 3600",
       "row 2: a second SalesBonus item (row 1 is the one owned)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    BrokenTables tables("");
    tables.Change("DiamondShop.json", c.from, c.to);
    const TableCheckResult result = TableCheck::Run(tables.dir());
    EXPECT_TRUE(Mentions(result, c.expected)) << Joined(result);
  }
  // A missing file is a fault in itself, not an empty shop.
  BrokenTables missing("");
  fs::remove(missing.dir() / "DiamondShop.json");
  EXPECT_TRUE(Mentions(TableCheck::Run(missing.dir()), "Doc/DiamondShop.json: missing"));
}

}  // namespace
}  // namespace cacao
