/*
 * Checks how JSON text is read into plain structs. Each struct names its members once in Fields,
 * and FillFromJsonText fills them and returns a list of problems instead of stopping at the first.
 * A value that does not fit leaves the default in place, and the message gives the path to the
 * member, with list indices.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {
namespace {

// The integer defaults are nonzero and differ from each other, so a field that was zeroed or mixed
// up with another cannot pass as untouched.
struct Cell {
  int Level = -1;
  std::uint8_t Small = 7;
  unsigned Count = 9;
  std::int64_t Big = 5;
  float Cost = 1.0f;
  glm::vec2 At{3, 4};
  // Each call returns something that can be called again, so the members form one chain; the text
  // is the JSON name and the reference is where the value goes.
  void Fields(JsonFields& f) { f("Level", Level)("Small", Small)("Count", Count)("Big", Big)("Cost", Cost)("At", At); }
};

struct Sheet {
  std::vector<Cell> rows;
  std::vector<int> levels;
  std::vector<std::vector<float>> grid;
  void Fields(JsonFields& f) { f("rows", rows)("levels", levels)("grid", grid); }
};

TEST(JsonFieldsEdges, NumbersAFieldCannotHoldKeepTheDefaultAndAreReported) {
  struct Case {
    const char* json;
    const char* problem;  // empty: read without complaint
  };
  // Limits by type: 3.0 is whole and so fits an int, 300 is over the 255 of a uint8_t, and
  // 18446744073709551615 is 2^64 - 1 while an int64_t ends at 2^63 - 1, about 9.22e18, just below
  // 9.3e18. 1e300 is a valid double but too large for a float.
  const std::vector<Case> cases = {
      {R"({"Level": 3.0})", ""},
      {R"({"Level": 1e20})", "member \"Level\" should be a number"},
      {R"({"Level": -3000000000})", "member \"Level\" should be a number"},
      {R"({"Small": 300})", "member \"Small\" should be a number"},
      {R"({"Count": -1})", "member \"Count\" should be a number"},
      {R"({"Big": 18446744073709551615})", "member \"Big\" should be a number"},
      {R"({"Big": 9.3e18})", "member \"Big\" should be a number"},
      {R"({"Cost": 1e300})", "member \"Cost\" should be a number"},
      {R"({"At": [1, 1e300]})", "member \"At\" should be an array of numbers"},
      {R"({"At": [1, "y"]})", "member \"At\" should be an array of numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Cell cell;
    const std::vector<std::string> problems = FillFromJsonText(c.json, cell);
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty());
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], c.problem);
    const Cell defaults;
    EXPECT_EQ(cell.Level, defaults.Level);
    EXPECT_EQ(cell.Small, defaults.Small);
    EXPECT_EQ(cell.Count, defaults.Count);
    EXPECT_EQ(cell.Big, defaults.Big);
    EXPECT_EQ(cell.Cost, defaults.Cost);
    EXPECT_EQ(cell.At, defaults.At) << "a half-read vector is not left behind";
  }
}

TEST(JsonFieldsEdges, ProblemsInsideListsNameTheElement) {
  Sheet sheet;
  const std::vector<std::string> problems = FillFromJsonText(
      R"({"rows": [{"Level": 1}, {"Level": "two", "Cost": 2}, 5],
          "levels": [1, "x", null, 4],
          "grid": [[1, 2], [3, "four"]]})",
      sheet);
  // A null is skipped without a message, so levels[2] is missing from the list while the string at
  // levels[1] is reported.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "member \"rows[1].Level\" should be a number", "member \"rows[2]\" should be an object",
                          "member \"levels[1]\" should be a number", "member \"grid[1][1]\" should be a number"}));
  // The 5 that is not an object still takes up a row, so elements keep the index they had in the
  // text.
  ASSERT_EQ(sheet.rows.size(), 3u);
  EXPECT_EQ(sheet.rows[1].Cost, 2.0f) << "the rest of a row with one bad member is read";
  EXPECT_EQ(sheet.levels, (std::vector<int>{1, 0, 0, 4})) << "bad and empty elements keep their default";
  ASSERT_EQ(sheet.grid.size(), 2u);
  EXPECT_EQ(sheet.grid[1][0], 3.0f);
}

}  // namespace
}  // namespace cacao
