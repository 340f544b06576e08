#include "game/state/TableCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "game/state/Enums.h"

namespace cacao {
namespace {

using nlohmann::json;

constexpr const auto& kSheets = TableCheck::kSheets;
constexpr const auto& kAreas = TableCheck::kAreas;

bool StartsUnbuilt(const std::string& sheet) { return sheet == "GoodsCapacity2" || sheet == "GoodsCapacity3"; }

class Checker {
 public:
  explicit Checker(std::filesystem::path dir) : dir_(std::move(dir)) {}

  TableCheckResult Run() {
    for (const char* sheet : kSheets) CheckSheet(sheet);
    CheckGlobal();
    CheckAreaMap();
    CheckUnits();
    return std::move(result_);
  }

 private:
  void Say(const std::string& file, const std::string& text) { result_.messages.push_back(file + ": " + text); }

  static std::string FileName(const std::string& table) { return "Doc/" + table + ".json"; }

  std::optional<json> Parse(const std::string& table) {
    const std::string file = FileName(table);
    std::ifstream in(dir_ / (table + ".json"), std::ios::binary);
    if (!in) {
      Say(file, "missing");
      return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      return json::parse(text.str());
    } catch (const json::parse_error& e) {
      Say(file, std::string("not valid JSON (") + e.what() + ")");
      return std::nullopt;
    }
  }

  std::optional<json> ParseArray(const std::string& table) {
    std::optional<json> node = Parse(table);
    if (node && !node->is_array()) {
      Say(FileName(table), "should be a bare array of rows");
      return std::nullopt;
    }
    return node;
  }

  // The member as a number, or nothing (reported) when it is missing or not a number.
  std::optional<double> Number(const std::string& file, const json& row, std::size_t index, const char* member,
                               bool required = true) {
    auto it = row.find(member);
    if (it == row.end() || it->is_null()) {
      if (required) Say(file, RowName(index) + ": member \"" + member + "\" is missing");
      return std::nullopt;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      Say(file, RowName(index) + ": member \"" + member + "\" should be a finite number");
      return std::nullopt;
    }
    return it->get<double>();
  }

  std::optional<std::string> Text(const std::string& file, const json& row, std::size_t index, const char* member) {
    auto it = row.find(member);
    if (it == row.end() || !it->is_string()) {
      Say(file, RowName(index) + ": member \"" + member + "\" should be a string");
      return std::nullopt;
    }
    return it->get<std::string>();
  }

  static std::string RowName(std::size_t index) { return "row " + std::to_string(index + 1); }

  struct SheetRow {
    int level, stage, stageMax;
    double value;
    std::size_t index;
  };

  void CheckSheet(const std::string& sheet) {
    std::optional<json> rows = ParseArray(sheet);
    if (!rows) return;
    const std::string file = FileName(sheet);
    std::vector<SheetRow> read;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        continue;
      }
      auto level = Number(file, row, i, "Level");
      auto stage = Number(file, row, i, "Stage");
      auto stageMax = Number(file, row, i, "StageMaxLevel");
      auto value = Number(file, row, i, "Value");
      auto cost = Number(file, row, i, "Cost");
      Number(file, row, i, "ADCoinEnable", false);
      Text(file, row, i, "Name");
      Text(file, row, i, "Des");
      if (cost && (*cost < 0 || *cost > 3.4e38)) Say(file, RowName(i) + ": member \"Cost\" is out of range");
      if (level && stage && stageMax && value) {
        read.push_back({static_cast<int>(*level), static_cast<int>(*stage), static_cast<int>(*stageMax), *value, i});
      }
    }
    if (read.size() == rows->size()) CheckLevels(sheet, read);
  }

  void CheckLevels(const std::string& sheet, const std::vector<SheetRow>& rows) {
    const std::string file = FileName(sheet);
    if (rows.empty()) {
      Say(file, "has no rows");
      return;
    }
    const int first = StartsUnbuilt(sheet) ? 0 : 1;
    if (rows.front().level != first) {
      Say(file, RowName(rows.front().index) + ": member \"Level\" is " + std::to_string(rows.front().level) +
                    ", the sheet must start at level " + std::to_string(first));
    }
    if (first == 0 && rows.front().level == 0 && rows.front().value != 0) {
      Say(file, RowName(rows.front().index) + ": member \"Value\" of level 0 must be 0 (the line is not built)");
    }
    std::map<int, int> lastLevelOfStage;
    for (const SheetRow& row : rows) lastLevelOfStage[row.stage] = row.level;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const SheetRow& row = rows[i];
      const std::string where = RowName(row.index) + " (Level " + std::to_string(row.level) + ")";
      if (i > 0 && row.level != rows[i - 1].level + 1) {
        Say(file, where + ": member \"Level\" should be " + std::to_string(rows[i - 1].level + 1) +
                      " (every level from the first to the last needs its row, in order)");
      }
      if (row.stage < 1 || row.stage > TableCheck::kLastStage) Say(file, where + ": member \"Stage\" should be 1 to 5");
      if (i > 0 && row.stage < rows[i - 1].stage) Say(file, where + ": member \"Stage\" goes down");
      if (i > 0 && row.stage > rows[i - 1].stage + 1) {
        Say(file, where + ": member \"Stage\" skips a stage (each stage needs a level)");
      }
      if (row.stageMax != lastLevelOfStage[row.stage]) {
        Say(file, where + ": member \"StageMaxLevel\" is " + std::to_string(row.stageMax) + ", the stage's last level is " +
                      std::to_string(lastLevelOfStage[row.stage]));
      }
    }
    if (rows.back().stage != TableCheck::kLastStage) {
      Say(file, RowName(rows.back().index) + ": the last level should lie in stage 5 (a row of a stage the area has "
                                             "left opens into the next level)");
    }
    CheckCountLimit(sheet, rows);
  }

  void CheckCountLimit(const std::string& sheet, const std::vector<SheetRow>& rows) {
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
    std::optional<json> rows = ParseArray("Global");
    if (!rows) return;
    const std::string file = FileName("Global");
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const json& row = (*rows)[i];
      if (!row.is_object()) {
        Say(file, RowName(i) + " should be an object");
        continue;
      }
      Number(file, row, i, "Config");
      auto name = Text(file, row, i, "GlobalParamName");
      if (!name) continue;
      if (IsConstant(*name)) {
        if (++seen[*name] == 2) Say(file, RowName(i) + ": member \"GlobalParamName\" \"" + *name + "\" appears twice");
      } else {
        Say(file, RowName(i) + ": member \"GlobalParamName\" \"" + *name + "\" names no constant");
      }
    }
    for (int i = 0; i < Enums::kGlobalCount; ++i) {
      const std::string name(Enums::GlobalNumName(static_cast<GlobalNum>(i)));
      if (!seen.count(name)) Say(file, "the constant \"" + name + "\" is missing");
    }
  }

  static bool IsConstant(const std::string& name) {
    for (int i = 0; i < Enums::kGlobalCount; ++i) {
      if (Enums::GlobalNumName(static_cast<GlobalNum>(i)) == name) return true;
    }
    return false;
  }

  void CheckAreaMap() {
    std::optional<json> rows = ParseArray("AreaMap");
    if (!rows) return;
    const std::string file = FileName("AreaMap");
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
  }

  void CheckUnits() {
    std::optional<json> node = Parse("NUM");
    if (!node) return;
    const std::string file = FileName("NUM");
    if (!node->is_object() || !node->contains("NUM") || !(*node)["NUM"].is_array()) {
      Say(file, "should be an object with the member \"NUM\", an array of rows");
      return;
    }
    const json& rows = (*node)["NUM"];
    if (rows.empty()) Say(file, "member \"NUM\" has no rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto unit = rows[i].is_object() ? Text(file, rows[i], i, "Unit") : std::nullopt;
      if (unit && unit->empty()) Say(file, RowName(i) + ": member \"Unit\" is empty");
    }
  }

  std::filesystem::path dir_;
  TableCheckResult result_;
};

}  // namespace

TableCheckResult TableCheck::Run(const std::filesystem::path& docDir) { return Checker(docDir).Run(); }

std::filesystem::path TableCheck::DefaultDocDir() { return Resources::root() / "Doc"; }

}  // namespace cacao
