/*
 * Compares the localization table with the ids the game asks for and returns the problems as
 * messages. A Checker first gathers the asked ids, each with the place that names it, then reads
 * the table, checks it row by row and column by column, and last looks for asked ids without a
 * row. Other files that cannot be read are passed over without a message, since only the table
 * itself is judged here.
 */
#include "game/localization/LocalizationCheck.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/serialize/JsonText.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationIds.h"
#include "game/state/AchievementKinds.h"
#include "game/state/DiamondShopModel.h"

namespace cacao {
namespace {

using nlohmann::json;

constexpr const char* kFile = "Doc/Localization.json";

// Reads and parses one file, giving nothing when it cannot be opened or parsed. The reason goes to
// `error`, which may be null for callers that just skip such a file.
std::optional<json> ReadJson(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "missing";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  JsonText parsed = ParseJsonText(text.str());
  if (!parsed.ok()) {
    if (error) *error = parsed.error;
    return std::nullopt;
  }
  return std::move(parsed.value);
}

// The placeholders "{0}", "{1}", … a text carries.
std::set<std::string> Placeholders(const std::string& text) {
  // A set, so translations may reorder or repeat placeholders freely; only which ones occur is
  // compared.
  std::set<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // At least one digit and a closing brace are needed: "{0}" counts, while "{}", "{a}" and an
    // unclosed "{0" do not. For "{12}" at position 0, end stops at 3 and substr takes 4
    // characters.
    if (end > open + 1 && end < text.size() && text[end] == '}') found.insert(text.substr(open, end - open + 1));
  }
  return found;
}

std::string Joined(const std::set<std::string>& items) {
  // The word keeps the message readable when a text has no placeholders.
  if (items.empty()) return "none";
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
  return out;
}

// Every id that LocalizationText components in the templates under `folder` name.
void CollectTemplateIds(const json& node, const std::string& where, std::map<std::string, std::string>& asked) {
  // Walks the whole tree, since a component can sit at any depth. An "id" counts only beside a
  // "type" of "LocalizationText"; the string test comes before get, which throws on another kind
  // of value.
  if (node.is_object()) {
    auto type = node.find("type");
    auto id = node.find("id");
    if (type != node.end() && *type == "LocalizationText" && id != node.end() && id->is_string() &&
        !id->get<std::string>().empty()) {
      // emplace leaves an existing entry alone, so an id used in several places is reported once,
      // with the first place that named it.
      asked.emplace(id->get<std::string>(), where);
    }
    for (const auto& [key, value] : node.items()) CollectTemplateIds(value, where, asked);
  } else if (node.is_array()) {
    for (const json& value : node) CollectTemplateIds(value, where, asked);
  }
}

// Holds the state of a single check. Run moves the result out at its end, so a Checker serves for
// one run.
class Checker {
 public:
  explicit Checker(std::filesystem::path dir) : dir_(std::move(dir)) {}

  TableCheckResult Run() {
    CollectAskedIds();
    std::string error;
    std::optional<json> rows = ReadJson(dir_ / "Localization.json", &error);
    // An unreadable or misshapen table gives one message and stops there; going on would report
    // each asked id as missing too.
    if (!rows) {
      Say(error);
    } else if (!rows->is_array()) {
      Say("should be a bare array of rows");
    } else {
      // CheckRows must come first, because it fills present_, which CheckAsked reads.
      CheckRows(*rows);
      CheckAsked();
    }
    return std::move(result_);
  }

 private:
  void Say(const std::string& text) { result_.messages.push_back(std::string(kFile) + ": " + text); }
  // People count rows from 1: index 0 reads "row 1".
  static std::string Row(std::size_t index) { return "row " + std::to_string(index + 1); }
  static std::string Id(const std::string& id) { return "id \"" + id + "\""; }

  // Fills asked_ from the code's own lists, the shop and value sheets, and the interface
  // templates. The order decides which source a shared id is reported under, as the first one to
  // name it stays.
  void CollectAskedIds() {
    for (const char* id : LocalizationIds::All) asked_.emplace(id, "the game's code");
    for (const char* area : TableCheck::kAreas) asked_.emplace(area, "the area table");
    for (AchievementKinds::Kind kind : AchievementKinds::All) {
      asked_.emplace(AchievementKinds::TitleId(kind), "the achievements");
      asked_.emplace(AchievementKinds::DescriptionId(kind), "the achievements");
    }
    // A null error pointer: a shop sheet that is missing or broken adds no ids and no message.
    if (std::optional<json> items = ReadJson(dir_ / "DiamondShop.json", nullptr); items && items->is_array()) {
      for (const json& item : *items) {
        // A row without an id is the table check's to name.
        if (!item.is_object() || !item.contains("id") || !item.at("id").is_string()) continue;
        const std::string id = item.at("id").get<std::string>();
        asked_.emplace(DiamondShopModel::NameId(id), "Doc/DiamondShop.json");
        asked_.emplace(DiamondShopModel::DescriptionId(id), "Doc/DiamondShop.json");
      }
    }
    for (const char* sheet : TableCheck::kSheets) {
      std::optional<json> rows = ReadJson(dir_ / (std::string(sheet) + ".json"), nullptr);
      if (!rows || !rows->is_array()) continue;  // the table check names a broken sheet
      const std::string where = std::string("Doc/") + sheet + ".json";
      for (const json& row : *rows) {
        if (!row.is_object()) continue;
        for (const char* member : {"Name", "Des"}) {
          auto it = row.find(member);
          // A member that is absent, empty or not a string asks for nothing.
          if (it != row.end() && it->is_string() && !it->get<std::string>().empty())
            asked_.emplace(it->get<std::string>(), where);
        }
      }
    }
    // The templates' folders are siblings of the Doc folder: "Assets/Doc" leads to "Assets/UI".
    // The path should have no trailing slash, as the parent of "Assets/Doc/" is "Assets/Doc".
    const std::filesystem::path assets = dir_.parent_path();
    for (const char* folder : {"UI", "Global"}) {
      std::error_code ec;
      // With the error code, a missing folder counts as no directory instead of throwing, so the
      // check also runs where there are no templates.
      if (!std::filesystem::is_directory(assets / folder, ec)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(assets / folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        if (std::optional<json> node = ReadJson(entry.path(), nullptr)) {
          CollectTemplateIds(*node, std::string(folder) + "/" + entry.path().filename().string(), asked_);
        }
      }
    }
  }

  void CheckRows(const json& rows) {
    // Holds the index where each id was first seen. A repeat does not replace it, so a third row
    // with the same id is again reported against the first.
    std::map<std::string, std::size_t> firstRow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const json& row = rows[i];
      if (!row.is_object()) {
        Say(Row(i) + " should be an object");
        continue;
      }
      auto id = row.find("id");
      if (id == row.end() || !id->is_string() || id->get<std::string>().empty()) {
        Say(Row(i) + ": member \"id\" is missing (a row without an id cannot be looked up)");
        continue;
      }
      const std::string name = id->get<std::string>();
      auto [seen, added] = firstRow.emplace(name, i);
      if (!added)
        Say(Id(name) + " appears twice (" + Row(seen->second) + " and " + Row(i) + "; the later one is used)");
      CheckColumns(name, row);
      // Kept even if a column failed, so CheckAsked speaks only of ids with no row at all.
      // Assignment lets a later duplicate replace the earlier row, as the message says.
      present_[name] = row;
    }
  }

  void CheckColumns(const std::string& id, const json& row) {
    // Stays absent when the English text is missing, empty or not a string; the translations'
    // placeholders are then not compared, which avoids a string of follow-on messages.
    std::optional<std::set<std::string>> english;
    for (std::size_t c = 0; c < kLocalizationColumnCount; ++c) {
      const char* column = LanguageCodes::ColumnName(static_cast<LocalizationColumn>(c));
      auto it = row.find(column);
      if (it == row.end() || it->is_null()) {
        Say(Id(id) + ": column \"" + column + "\" is missing");
        continue;
      }
      if (!it->is_string()) {
        Say(Id(id) + ": column \"" + column + "\" should be a string");
        continue;
      }
      const std::string text = it->get<std::string>();
      if (text.empty()) {
        Say(Id(id) + ": column \"" + column + "\" is empty");
        continue;
      }
      const std::set<std::string> placeholders = Placeholders(text);
      // Column 0 is English and the loop reaches it first, so its placeholders are known before
      // any translation is compared. With English "{0} / {1}" and French "{0}", the message for
      // French names {0} against {0} {1}.
      if (c == 0) {
        english = placeholders;
      } else if (english && placeholders != *english) {
        Say(Id(id) + ": column \"" + column + "\" has the placeholders " + Joined(placeholders) + ", English has " +
            Joined(*english));
      }
    }
  }

  void CheckAsked() {
    // asked_ is a sorted map, so the messages come in order of id and are the same from run to
    // run.
    for (const auto& [id, where] : asked_) {
      if (!present_.count(id)) Say(Id(id) + " (asked for by " + where + ") has no row");
    }
  }

  std::filesystem::path dir_;
  std::map<std::string, std::string> asked_;  // id -> who asks for it
  std::map<std::string, json> present_;
  TableCheckResult result_;
};

}  // namespace

TableCheckResult LocalizationCheck::Run(const std::filesystem::path& docDir) { return Checker(docDir).Run(); }

}  // namespace cacao
#include "engine/serialize/JsonText.h"
