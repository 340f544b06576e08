/*
 * Checks the game's JSON tables and collects a readable message for each fault instead of stopping
 * at the first. A Checker walks the tables one after another; each check reads its file, tests
 * members row by row, then tests rules that span rows or tables. Tables that are bare arrays are
 * read twice, by the game's own reader and by the member checks here, and the reader's complaints
 * are held back until the member checks are done. The last checks leave the tables folder and
 * follow the panel table and the atlases into the assets folder.
 */
#include "game/state/TableCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/JsonText.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/UIInfoList.h"
#include "game/state/AchievementKinds.h"
#include "game/state/AchievementVO.h"
#include "game/state/AreaVO.h"
#include "game/state/DiamondShopModel.h"
#include "game/state/DiamondShopVO.h"
#include "game/state/Enums.h"
#include "game/state/GlobalVO.h"
#include "game/state/TableText.h"
#include "game/state/ValueVO.h"

namespace cacao {
namespace {

using nlohmann::json;

constexpr const auto& kSheets = TableCheck::kSheets;
constexpr const auto& kAreas = TableCheck::kAreas;

// These two sheets begin with a level 0 row whose value is 0; the other sheets begin at level 1.
bool StartsUnbuilt(const std::string& sheet) { return sheet == "GoodsCapacity2" || sheet == "GoodsCapacity3"; }

// Holds the state of a single run: the folder, the messages so far and the reader's held-back
// complaints. Run moves the result out, so a Checker serves for one run.
class Checker {
 public:
  explicit Checker(std::filesystem::path dir) : dir_(std::move(dir)) {}

  TableCheckResult Run() {
    for (const char* sheet : kSheets) CheckSheet(sheet);
    CheckGlobal();
    CheckAreaMap();
    CheckAchievements();
    CheckDiamondShop();
    CheckUnits();
    CheckPanels();
    CheckAtlases();
    // A member is not moved by a plain return, so without the explicit move the messages would be
    // copied.
    return std::move(result_);
  }

 private:
  void Say(const std::string& file, const std::string& text) { result_.messages.push_back(file + ": " + text); }

  // The label used in messages. It says "Doc/" whatever folder is being checked; files are opened
  // through dir_.
  static std::string FileName(const std::string& table) { return "Doc/" + table + ".json"; }

  std::optional<std::string> ReadText(const std::string& table) {
    std::ifstream in(dir_ / (table + ".json"), std::ios::binary);
    // The regular file test is needed as well as the stream's state, because on some systems a
    // directory opens without an error.
    if (!in || !std::filesystem::is_regular_file(dir_ / (table + ".json"))) {
      Say(FileName(table), "missing");
      return std::nullopt;
    }
    std::stringstream text;
    // An empty file yields an empty string here, not nothing, so it is the parser that judges it
    // and not the "missing" message.
    text << in.rdbuf();
    return text.str();
  }

  // A table the game reads as it is (the unit and panel tables), through the game's reader.
  std::optional<json> Parse(const std::string& table) {
    std::optional<std::string> text = ReadText(table);
    if (!text) return std::nullopt;
    return Accept(table, ParseJsonText(*text));
  }

  std::optional<json> Accept(const std::string& table, JsonText parsed) {
    // The parser's error becomes the message, so callers that get nothing back can return without
    // reporting anything more.
    if (!parsed.ok()) {
      Say(FileName(table), parsed.error);
      return std::nullopt;
    }
    return std::move(parsed.value);
  }

  // A bare array of rows, wrapped and parsed exactly as the game's loaders do; the rows are
  // also filled into `rows` by the game's own reader, whose complaints (a number a member's
  // type cannot hold) are reported unless the checks here already named them.
  template <class List>
  std::optional<json> ParseArray(const std::string& table, const char* member, List& rows) {
    std::optional<std::string> text = ReadText(table);
    if (!text) return std::nullopt;
    JsonText parsed = TableText::Parse(member, *text);
    // Fill has to run before Accept, which moves the parsed value away. For text that does not
    // parse the list stays empty, since Accept reports that error itself.
    const std::vector<std::string> problems = parsed.ok() ? TableText::Fill(parsed, rows) : std::vector<std::string>{};
    std::optional<json> wrapped = Accept(table, std::move(parsed));
    if (!wrapped) return std::nullopt;
    // The wrapping put the file's content under the member name, so with "values" the array is
    // taken out of {"values": [...]}. A file that holds an object where the array should be is
    // caught by the next test.
    json node = std::move((*wrapped)[member]);
    if (!node.is_array()) {
      Say(FileName(table), "should be a bare array of rows");
      return std::nullopt;
    }
    // Kept until the caller's ReportReaderProblems. Every check that gets rows from here must end
    // with that call, or the complaints would be reported under the next table's name or lost.
    pendingReaderProblems_ = problems;
    return node;
  }

  // The game's reader refused something the member checks let through: still a fault.
  void ReportReaderProblems(const std::string& table, std::size_t messagesBefore) {
    // The caller counted the messages before it read the table, so an equal count means its checks
    // found nothing. A single message from them is enough to hold back all the reader's complaints
    // for that table.
    if (result_.messages.size() == messagesBefore) {
      for (const std::string& problem : pendingReaderProblems_) Say(FileName(table), problem);
    }
    pendingReaderProblems_.clear();
  }

  // Which type the game's field has, and so which range Number tests.
  enum class Fit { Float, Int32 };

  // The member as a number the game's field holds, or nothing (reported) when it is missing,
  // not a number, or out of what a float or a 32-bit integer can hold.
  std::optional<double> Number(const std::string& file, const json& row, std::size_t index, const char* member,
                               bool required = true, Fit fit = Fit::Float) {
    auto it = row.find(member);
    // A null counts as missing. For an optional member both are passed over in silence, but a
    // member that is present must still be a number in range.
    if (it == row.end() || it->is_null()) {
      if (required) Say(file, RowName(index) + ": member \"" + member + "\" is missing");
      return std::nullopt;
    }
    // The type is tested first because converting a string to a double would throw.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      Say(file, RowName(index) + ": member \"" + member + "\" should be a finite number");
      return std::nullopt;
    }
    const double value = it->get<double>();
    // A JSON number is read as a double, which reaches far beyond a float: 1e39 is finite here but
    // above the float limit of about 3.4e38.
    if (fit == Fit::Float && !(std::fabs(value) <= std::numeric_limits<float>::max())) {
      Say(file, RowName(index) + ": member \"" + member + "\" is " + NumberText::ShortestText(value) +
                    ", more than a float holds");
      return std::nullopt;
    }
    // The range is tested with the fraction cut off, so 2147483647.5 is within it and 2147483648
    // is not. The value is returned with its fraction, and a caller that needs a whole number
    // tests for that itself, as CheckDiamondShop does.
    if (fit == Fit::Int32 && !(std::trunc(value) >= std::numeric_limits<std::int32_t>::min() &&
                               std::trunc(value) <= std::numeric_limits<std::int32_t>::max())) {
      Say(file, RowName(index) + ": member \"" + member + "\" should be a whole number from " +
                    std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
                    std::to_string(std::numeric_limits<std::int32_t>::max()));
      return std::nullopt;
    }
    return value;
  }

  // The member as a string, or nothing (reported) when it is missing or of another type. An empty
  // string is returned as it is; callers that need content test for it.
  std::optional<std::string> Text(const std::string& file, const json& row, std::size_t index, const char* member) {
    auto it = row.find(member);
    if (it == row.end() || !it->is_string()) {
      Say(file, RowName(index) + ": member \"" + member + "\" should be a string");
      return std::nullopt;
    }
    return it->get<std::string>();
  }

  // Rows are counted from 1 in messages, so index 0 is "row 1".
  static std::string RowName(std::size_t index) { return "row " + std::to_string(index + 1); }

  // One row of a sheet with its numbers already checked for type and range, ready for the rules
  // that compare rows.
  struct SheetRow {
    long long level, stage, stageMax;  // wide enough that level + 1 never overflows
    double value, cost;
    // The position in the file, for RowName.
    std::size_t index;
  };

  void CheckSheet(const std::string& sheet) {
    // Taken before the table is read, so that ReportReaderProblems can tell whether this check
    // added a message.
    const std::size_t before = result_.messages.size();
    ValueList filled;
    std::optional<json> rows = ParseArray(sheet, "values", filled);
    if (!rows) return;
    const std::string file = FileName(sheet);
    std::vector<SheetRow> read;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        // A skipped row leaves `read` shorter than the file's rows, which also keeps CheckLevels
        // from running below.
        continue;
      }
      auto level = Number(file, row, i, "Level", true, Fit::Int32);
      auto stage = Number(file, row, i, "Stage", true, Fit::Int32);
      auto stageMax = Number(file, row, i, "StageMaxLevel", true, Fit::Int32);
      auto value = Number(file, row, i, "Value");
      auto cost = Number(file, row, i, "Cost");
      // The results of these optional members and of the two texts are dropped; the calls are made
      // for the messages they add.
      Number(file, row, i, "ADCoinEnable", false, Fit::Int32);
      Number(file, row, i, "ID", false, Fit::Int32);
      Number(file, row, i, "Map", false, Fit::Int32);
      Text(file, row, i, "Name");
      Text(file, row, i, "Des");
      // The cost is not required here: a missing one has been reported already and goes in as 0,
      // so the row's level and stage can still be compared with its neighbours.
      if (level && stage && stageMax && value) {
        read.push_back({static_cast<long long>(*level), static_cast<long long>(*stage),
                        static_cast<long long>(*stageMax), *value, cost.value_or(0.0), i});
      }
    }
    // The level rules compare neighbouring rows, so they run only when every row could be read; a
    // left-out row would look like a gap in the levels. An empty array passes this test, 0 of 0,
    // and CheckLevels reports it.
    if (read.size() == rows->size()) CheckLevels(sheet, read);
    ReportReaderProblems(sheet, before);
  }

  // What a sheet's values mean for the game, and so what they may be: the speed sheets add
  // to a basic speed (0 adds nothing), prices may be 0, and everything else (efficiency,
  // counts, capacities, the trees' recovery) must be more than 0 or production stalls.
  // Nothing reaches 1e30: a sale or a purchase would carry the coins past what they hold.
  void CheckValueRanges(const std::string& sheet, const std::vector<SheetRow>& rows) {
    static constexpr double kHighest = 1e30;
    // A sheet belongs to one of three groups: bonus and price sheets may hold 0, and the rest must
    // be above 0. A value of 0 therefore passes in "WorkerSpeed" and is reported in
    // "NumberOfTrucks".
    const bool bonus = sheet == "WorkerSpeed" || sheet == "ForkliftSpeed" || sheet == "TruckSpeed";
    const bool price = sheet == "ChocolateUnitPrice";
    const std::string file = FileName(sheet);
    for (const SheetRow& row : rows) {
      const std::string where = RowName(row.index) + " (Level " + std::to_string(row.level) + "): member ";
      // Level 0 of an unbuilt heap is excused from the lower bounds, as its value has to be 0;
      // CheckLevels tests that. The upper bound still applies to it.
      const bool unbuilt = StartsUnbuilt(sheet) && row.level == 0;
      if (!unbuilt && (bonus || price) && row.value < 0) {
        Say(file, where + "\"Value\" is " + NumberText::ShortestText(row.value) + ", it should be 0 or more");
      } else if (!unbuilt && !bonus && !price && !(row.value > 0)) {
        Say(file, where + "\"Value\" is " + NumberText::ShortestText(row.value) + ", it should be more than 0");
      } else if (row.value >= kHighest) {
        Say(file, where + "\"Value\" is " + NumberText::ShortestText(row.value) + ", it should be below 1e+30");
      }
      // The cost is tested apart from the value, so one row can get a message for each.
      if (row.cost < 0)
        Say(file, where + "\"Cost\" is " + NumberText::ShortestText(row.cost) + ", it should be 0 or more");
      if (row.cost >= kHighest)
        Say(file, where + "\"Cost\" is " + NumberText::ShortestText(row.cost) + ", it should be below 1e+30");
    }
  }

  // Tests the rules between a sheet's rows, taken in file order: where the levels start, that they
  // run without a gap, and how stages and costs move along them. The value rules follow at the
  // end.
  void CheckLevels(const std::string& sheet, const std::vector<SheetRow>& rows) {
    const std::string file = FileName(sheet);
    if (rows.empty()) {
      Say(file, "has no rows");
      // The code below uses the first and last row, which an empty list does not have.
      return;
    }
    const int first = StartsUnbuilt(sheet) ? 0 : 1;
    if (rows.front().level != first) {
      Say(file, RowName(rows.front().index) + ": member \"Level\" is " + std::to_string(rows.front().level) +
                    ", the sheet must start at level " + std::to_string(first));
    }
    // Tested only when the row really is level 0; a sheet with a wrong first level has its message
    // from the test above.
    if (first == 0 && rows.front().level == 0 && rows.front().value != 0) {
      Say(file, RowName(rows.front().index) + ": member \"Value\" of level 0 must be 0 (the line is not built)");
    }
    std::map<long long, long long> lastLevelOfStage;
    // Later rows overwrite earlier ones, leaving each stage's last level. With levels 1 to 3 in
    // stage 1 and 4 to 6 in stage 2 the map holds 1: 3 and 2: 6. It must be complete before the
    // next loop, since a stage's first row is already compared with its last.
    for (const SheetRow& row : rows) lastLevelOfStage[row.stage] = row.level;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const SheetRow& row = rows[i];
      const std::string where = RowName(row.index) + " (Level " + std::to_string(row.level) + ")";
      // Compared with the row before and not with a running count, so one gap gives one message:
      // for levels 1, 2, 4, 5 only the 4 is reported, as it should be 3.
      if (i > 0 && row.level != rows[i - 1].level + 1) {
        Say(file, where + ": member \"Level\" should be " + std::to_string(rows[i - 1].level + 1) +
                      " (every level from the first to the last needs its row, in order)");
      }
      if (row.stage < 1 || row.stage > TableCheck::kLastStage) Say(file, where + ": member \"Stage\" should be 1 to 5");
      // A stage may stay the same or rise by one from row to row. From 2 to 1 is reported here and
      // from 2 to 4 by the next test.
      if (i > 0 && row.stage < rows[i - 1].stage) Say(file, where + ": member \"Stage\" goes down");
      if (i > 0 && row.stage > rows[i - 1].stage + 1) {
        Say(file, where + ": member \"Stage\" skips a stage (each stage needs a level)");
      }
      // A cheaper level after a dearer one is a slip in the tables' making: the player would
      // buy the sheet's next levels for less the further the game goes.
      if (i > 0 && row.cost < rows[i - 1].cost) {
        Say(file, where + ": member \"Cost\" is " + NumberText::ShortestText(row.cost) +
                      ", less than the level before (" + NumberText::ShortestText(rows[i - 1].cost) +
                      "); a level never costs less than the one before");
      }
      // Every row must carry its stage's last level, not just the stage's final row. The lookup
      // always finds an entry, because the map was filled from these same rows.
      if (row.stageMax != lastLevelOfStage[row.stage]) {
        Say(file, where + ": member \"StageMaxLevel\" is " + std::to_string(row.stageMax) +
                      ", the stage's last level is " + std::to_string(lastLevelOfStage[row.stage]));
      }
    }
    if (rows.back().stage != TableCheck::kLastStage) {
      Say(file, RowName(rows.back().index) +
                    ": the last level should lie in stage 5 (a row of a stage the area has "
                    "left opens into the next level)");
    }
    // These two look at rows one by one, so they hold even when the order of the levels was at
    // fault.
    CheckValueRanges(sheet, rows);
    CheckCountLimit(sheet, rows);
  }

  void CheckCountLimit(const std::string& sheet, const std::vector<SheetRow>& rows) {
    // The three sheets whose value is a count with an upper limit, taken from TableCheck's
    // constants. The other sheets are not in the map and leave without a message.
    const std::map<std::string, int> limits = {{"NumberOfWorkers", TableCheck::kMaxWorkers},
                                               {"NumberOfFroklifts", TableCheck::kMaxForklifts},
                                               {"NumberOfTrucks", TableCheck::kMaxTrucks}};
    auto limit = limits.find(sheet);
    if (limit == limits.end()) return;
    for (const SheetRow& row : rows) {
      if (row.value > limit->second || row.value < 1) {
        Say(FileName(sheet), RowName(row.index) + ": member \"Value\" should be 1 to " + std::to_string(limit->second) +
                                 " (what the scene holds)");
      }
    }
  }

  void CheckGlobal() {
    const std::size_t before = result_.messages.size();
    GlobalList filled;
    std::optional<json> rows = ParseArray("Global", "values", filled);
    if (!rows) return;
    const std::string file = FileName("Global");
    // How often each known constant was named, used for both the duplicates and the missing ones.
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        continue;
      }
      // Called for its messages only; the value itself is not compared with anything.
      Number(file, row, i, "Config");
      auto name = Text(file, row, i, "GlobalParamName");
      if (!name) continue;
      if (IsConstant(*name)) {
        // Testing for exactly 2 reports a repeated name once, at its second row, however many more
        // follow.
        if (++seen[*name] == 2) Say(file, RowName(i) + ": member \"GlobalParamName\" \"" + *name + "\" appears twice");
      } else {
        Say(file, RowName(i) + ": member \"GlobalParamName\" \"" + *name + "\" names no constant");
      }
    }
    // The other direction: every constant of the enum needs a row. The loop relies on the enum's
    // values running from 0 to kGlobalCount - 1 without a gap.
    for (int i = 0; i < Enums::kGlobalCount; ++i) {
      const std::string name(Enums::GlobalNumName(static_cast<GlobalNum>(i)));
      if (!seen.count(name)) Say(file, "the constant \"" + name + "\" is missing");
    }
    ReportReaderProblems("Global", before);
  }

  // Compares with each constant's name in turn. The match is exact, so a difference in case makes
  // the name unknown.
  static bool IsConstant(const std::string& name) {
    for (int i = 0; i < Enums::kGlobalCount; ++i) {
      if (Enums::GlobalNumName(static_cast<GlobalNum>(i)) == name) return true;
    }
    return false;
  }

  void CheckAreaMap() {
    const std::size_t before = result_.messages.size();
    AreaList filled;
    std::optional<json> rows = ParseArray("AreaMap", "areas", filled);
    if (!rows) return;
    const std::string file = FileName("AreaMap");
    // Gathered over all rows and then compared with the game's own lists, so that an area without
    // rows or a sheet on no page is found too. As sets they ignore repeats.
    std::set<std::string> areasWithRows, listed;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        continue;
      }
      auto area = Text(file, row, i, "Area");
      auto sheet = Text(file, row, i, "SheetName");
      if (area) {
        if (std::find(std::begin(kAreas), std::end(kAreas), *area) == std::end(kAreas)) {
          Say(file, RowName(i) + ": member \"Area\" \"" + *area + "\" is not Plantation, Production or Office");
        }
        // An unknown area goes in as well, without effect, because only the names in kAreas are
        // looked up later.
        areasWithRows.insert(*area);
      }
      if (sheet) {
        listed.insert(*sheet);
        if (std::find(std::begin(kSheets), std::end(kSheets), *sheet) == std::end(kSheets)) {
          Say(file, RowName(i) + ": member \"SheetName\" \"" + *sheet + "\" is not a value sheet of the game");
        } else if (!std::filesystem::is_regular_file(dir_ / (*sheet + ".json"))) {
          Say(file, RowName(i) + ": member \"SheetName\" \"" + *sheet + "\" has no file");
        }
      }
    }
    for (const char* area : kAreas) {
      if (!areasWithRows.count(area)) Say(file, std::string("the area \"") + area + "\" has no rows");
    }
    for (const char* sheet : kSheets) {
      if (!listed.count(sheet)) Say(file, std::string("the sheet \"") + sheet + "\" is on no area's page");
    }
    ReportReaderProblems("AreaMap", before);
  }

  // A row's "id": not empty, and the row's own (`ids`: the ids seen so far and their rows).
  void CheckId(const std::string& file, std::size_t i, const std::optional<std::string>& id,
               std::map<std::string, std::size_t>& ids) {
    // A missing id already has its message from Text.
    if (!id) return;
    if (id->empty()) {
      Say(file, RowName(i) + ": member \"id\" is empty");
      return;
    }
    // An id already in the map keeps its first row. If rows 2, 5 and 9 share an id, rows 5 and 9
    // are each reported as the same as row 2.
    auto [seen, added] = ids.emplace(*id, i);
    if (!added) Say(file, RowName(i) + ": member \"id\" \"" + *id + "\" is also " + RowName(seen->second) + "'s");
  }

  // The achievements: each pays once, so an id appears once; its kind is a count the game
  // keeps; it is reached by a count above 0 (a target of 0 would pay on a fresh start) and pays
  // no negative diamonds; and a kind's tiers, in the order of the rows, rise, so the next one
  // is always still ahead of the one reached.
  void CheckAchievements() {
    const std::size_t before = result_.messages.size();
    AchievementList filled;
    std::optional<json> rows = ParseArray("Achievement", "achievements", filled);
    if (!rows) return;
    const std::string file = FileName("Achievement");
    if (rows->empty()) Say(file, "has no rows");
    std::map<std::string, std::size_t> ids;
    // The last target seen for each kind. Kept by kind, so rows of different kinds may be mixed:
    // targets 10 and 20 of one kind rise even with a 5 of another kind between them.
    std::map<std::string, double> lastTarget;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        continue;
      }
      auto id = Text(file, row, i, "id");
      auto kind = Text(file, row, i, "kind");
      auto target = Number(file, row, i, "target");
      auto diamonds = Number(file, row, i, "diamonds", true, Fit::Int32);
      auto icon = Text(file, row, i, "icon");
      CheckId(file, i, id, ids);
      // An unknown kind is reported, yet its targets are still compared below under the name as
      // written.
      if (kind && !AchievementKinds::Parse(*kind))
        Say(file, RowName(i) + ": member \"kind\" \"" + *kind + "\" is no kind of count the game keeps");
      if (target && !(*target > 0)) {
        Say(file,
            RowName(i) + ": member \"target\" is " + NumberText::ShortestText(*target) + ", it should be more than 0");
      }
      if (diamonds && *diamonds < 0) {
        Say(file, RowName(i) + ": member \"diamonds\" is " + NumberText::ShortestText(*diamonds) +
                      ", it should be 0 or more");
      }
      if (icon && icon->empty()) Say(file, RowName(i) + ": member \"icon\" is empty");
      if (kind && target) {
        auto last = lastTarget.find(*kind);
        // Equal targets are refused too, as both tiers would be reached by the same count.
        if (last != lastTarget.end() && !(*target > last->second)) {
          Say(file, RowName(i) + ": member \"target\" is " + NumberText::ShortestText(*target) + ", not above the " +
                        *kind + " tier before it (" + NumberText::ShortestText(last->second) + ")");
        }
        // Stored even after a message, so the next row is compared with the one just before it: of
        // 10, 5, 7 only the 5 is reported.
        lastTarget[*kind] = *target;
      }
    }
    ReportReaderProblems("Achievement", before);
  }

  // The diamond shop: each item once, of an effect the game has; a price above 0 (the purchase
  // pays it through the balance, so a negative price would grant diamonds and 0 would give the
  // item away); a cap of 0 (no limit) or more, and the lasting sales bonus capped, once, with an
  // amount above 0, as the double earnings' seconds.
  void CheckDiamondShop() {
    const std::size_t before = result_.messages.size();
    DiamondShopList filled;
    std::optional<json> rows = ParseArray("DiamondShop", "items", filled);
    if (!rows) return;
    const std::string file = FileName("DiamondShop");
    if (rows->empty()) Say(file, "has no rows");
    std::map<std::string, std::size_t> ids;
    // The row of the sales bonus, empty until one is met, so that another one can be reported
    // along with it.
    std::optional<std::size_t> salesBonusRow;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        continue;
      }
      auto id = Text(file, row, i, "id");
      auto effectName = Text(file, row, i, "effect");
      auto amount = Number(file, row, i, "amount");
      auto price = Number(file, row, i, "price", true, Fit::Int32);
      auto cap = Number(file, row, i, "cap", true, Fit::Int32);
      CheckId(file, i, id, ids);
      // Empty both when the member is no string and when the name is unknown. The next test tells
      // them apart, so a missing name does not get a second message.
      const std::optional<DiamondShopModel::Effect> effect =
          effectName ? DiamondShopModel::Parse(*effectName) : std::nullopt;
      if (effectName && !effect)
        Say(file, RowName(i) + ": member \"effect\" \"" + *effectName + "\" is no effect the shop has");
      // Number accepts a fraction within the 32-bit range, so a price of 2.5 gets as far as here
      // and is reported by this test.
      for (const auto& [member, count] : {std::pair{"price", price}, std::pair{"cap", cap}}) {
        if (count && *count != std::trunc(*count))
          Say(file, RowName(i) + ": member \"" + member + "\" is " + NumberText::ShortestText(*count) +
                        ", it should be a whole number");
      }
      if (price && !(*price > 0)) {
        Say(file,
            RowName(i) + ": member \"price\" is " + NumberText::ShortestText(*price) + ", it should be more than 0");
      }
      if (cap && *cap < 0) {
        Say(file, RowName(i) + ": member \"cap\" is " + NumberText::ShortestText(*cap) +
                      ", it should be 0 (no limit) or more");
      }
      // The rules below depend on the effect, so a row without a known one ends here, after its
      // id, price and cap have been tested.
      if (!effect) continue;
      // For these two effects the amount is a quantity that must be above 0. For other effects it
      // only has to be a number.
      const bool counted =
          *effect == DiamondShopModel::Effect::DoubleEarnings || *effect == DiamondShopModel::Effect::SalesBonus;
      if (counted && amount && !(*amount > 0)) {
        Say(file,
            RowName(i) + ": member \"amount\" is " + NumberText::ShortestText(*amount) + ", it should be more than 0");
      }
      if (*effect != DiamondShopModel::Effect::SalesBonus) continue;
      if (salesBonusRow)
        Say(file, RowName(i) + ": a second SalesBonus item (" + RowName(*salesBonusRow) + " is the one owned)");
      salesBonusRow = i;
      // A cap of 0 passed the test above as "no limit", which is allowed for other items but not
      // for the lasting bonus.
      if (cap && *cap == 0) Say(file, RowName(i) + ": member \"cap\" is 0, a lasting bonus needs a cap above 0");
    }
    ReportReaderProblems("DiamondShop", before);
  }

  // The panel table: every panel the interface opens names a template that is there and reads.
  void CheckPanels() {
    std::optional<json> node = Parse("UITypeJson");
    if (!node) return;
    const std::string file = FileName("UITypeJson");
    // The order matters: `contains` must come before the access by name, which on this non-const
    // object would add a missing member as null.
    if (!node->is_object() || !node->contains("UIList") || !(*node)["UIList"].is_array() || (*node)["UIList"].empty()) {
      Say(file, "member \"UIList\" should list the panels ({\"panelType\": ..., \"path\": ...})");
      return;
    }
    const json& rows = (*node)["UIList"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Text is called only for an object, so a row of another type gets the one message below and
      // not one for each member.
      auto type = rows[i].is_object() ? Text(file, rows[i], i, "panelType") : std::nullopt;
      auto path = rows[i].is_object() ? Text(file, rows[i], i, "path") : std::nullopt;
      if (!rows[i].is_object()) Say(file, RowName(i) + " should be an object");
      if (!type || !path) continue;
      // The path in the table is relative to the assets folder and has no extension: "UI/Shop"
      // stands for UI/Shop.json there.
      const std::filesystem::path templateFile = assetsDir() / (*path + ".json");
      std::ifstream in(templateFile, std::ios::binary);
      if (!in || !std::filesystem::is_regular_file(templateFile)) {
        Say(file, RowName(i) + ": panel \"" + *type + "\" names the template " + *path + ", which is missing");
        continue;
      }
      std::stringstream text;
      text << in.rdbuf();
      // The template only has to parse and be an object; its members are not looked at.
      JsonText parsed = ParseJsonText(text.str());
      if (!parsed.ok() || !parsed.value.is_object()) {
        Say(file, RowName(i) + ": panel \"" + *type + "\" names the template " + *path + ", which " +
                      (parsed.ok() ? std::string("is not a JSON object") : parsed.error));
      }
    }
  }

  // The interface atlases beside the tables (UI/Atlas/*.json), read as the interface reads them.
  void CheckAtlases() {
    const std::filesystem::path folder = assetsDir() / "UI" / "Atlas";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;  // a tables folder on its own
    // With the error code given, a folder that cannot be opened makes an empty loop and not an
    // exception. The order of the files is up to the system, so the order of their messages may
    // differ between machines.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::vector<std::string> problems;
      // Called for the problems it lists; the atlas it returns is dropped. The atlas takes its
      // name from the file without its extension, so Icons.json is "Icons".
      SpriteAtlas::Parse(entry.path().stem().string(), text.str(), problems);
      // Added as they come, without the "Doc/" label Say would put in front, since these files lie
      // outside the tables folder.
      for (const std::string& problem : problems) result_.messages.push_back(problem);
    }
  }

  // The assets folder the tables belong to; a tables folder on its own is checked against the
  // templates and atlases of the resources in use.
  std::filesystem::path assetsDir() const {
    std::error_code ec;
    // For a folder "game/Doc" this looks for "game/UI" and, if it is there, returns "game". The
    // error code keeps a failed lookup from throwing and lets it count as not found.
    return std::filesystem::is_directory(dir_.parent_path() / "UI", ec) ? dir_.parent_path() : Resources::root();
  }

  void CheckUnits() {
    std::optional<json> node = Parse("NUM");
    if (!node) return;
    const std::string file = FileName("NUM");
    // The file and the member have the same name, so the rows lie under "NUM" in NUM.json.
    // `contains` again comes before the access by name, which could otherwise add the member.
    if (!node->is_object() || !node->contains("NUM") || !(*node)["NUM"].is_array()) {
      Say(file, "should be an object with the member \"NUM\", an array of rows");
      return;
    }
    const json& rows = (*node)["NUM"];
    if (rows.empty()) Say(file, "member \"NUM\" has no rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto unit = rows[i].is_object() ? Text(file, rows[i], i, "Unit") : std::nullopt;
      // Text lets an empty string through, so emptiness is tested here.
      if (unit && unit->empty()) Say(file, RowName(i) + ": member \"Unit\" is empty");
    }
  }

  // The folder that directly holds the table files; its parent may be the assets folder.
  std::filesystem::path dir_;
  // Messages stay in the order the checks ran, and their number is also what ReportReaderProblems
  // compares.
  TableCheckResult result_;
  // Set by ParseArray for one table and emptied by ReportReaderProblems at the end of that table's
  // check.
  std::vector<std::string> pendingReaderProblems_;
};

}  // namespace

// Each call makes its own Checker, so nothing carries over from one run to the next.
TableCheckResult TableCheck::Run(const std::filesystem::path& docDir) { return Checker(docDir).Run(); }

std::filesystem::path TableCheck::DefaultDocDir() { return Resources::root() / "Doc"; }

}  // namespace cacao
