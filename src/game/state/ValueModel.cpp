/*
 * Turns value sheets into rows and finds levels in them. A lookup loads the sheet's text each time
 * and compares it with the cached text, so only the parsing is saved.
 */
#include "game/state/ValueModel.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/state/TableText.h"

namespace cacao {
namespace {
std::string ResourcePath(std::string_view docName) {
  std::string path = "Doc/";
  path += docName;
  return path;
}
}  // namespace

const ValueVO* ValueModel::GetValueByLevel(std::string_view docName, int level) {
  _values = Sheet(docName);
  return FindLevel(*_values, level);
}

// A linear walk in sheet order, so among rows with the same level the first wins.
const ValueVO* ValueModel::FindLevel(const Rows& rows, int level) {
  for (const ValueVO& row : rows) {
    if (row.Level == level) return &row;
  }
  return nullptr;
}

std::shared_ptr<const ValueModel::Rows> ValueModel::Sheet(std::string_view docName) {
  std::optional<std::string> text = Resources::LoadText(ResourcePath(docName));
  // Unloadable text gives an empty sheet that is not cached, leaving an earlier cached one in
  // place.
  if (!text) return std::make_shared<const Rows>();
  auto found = _cache.find(docName);
  if (found != _cache.end() && found->second.text == *text) return found->second.rows;
  auto rows = ParseSheet(docName, *text);
  if (found == _cache.end()) {
    _cache.emplace(std::string(docName), Parsed{std::move(*text), rows});
  } else {
    // Callers may still hold pointers into the old rows, so they are parked here before the entry
    // is replaced.
    _superseded.push_back(std::move(found->second.rows));
    found->second = Parsed{std::move(*text), rows};
  }
  return rows;
}

std::shared_ptr<const ValueModel::Rows> ValueModel::ReadSheet(std::string_view docName) {
  std::optional<std::string> text = Resources::LoadText(ResourcePath(docName));
  if (!text) return std::make_shared<const Rows>();
  return ParseSheet(docName, *text);
}

// Problems are logged, not fatal: whatever rows were filled are still returned.
std::shared_ptr<const ValueModel::Rows> ValueModel::ParseSheet(std::string_view docName, std::string_view text) {
  ValueList list;
  for (const std::string& problem : TableText::Fill("values", text, list)) {
    Log::Error("value sheet ", docName, ": ", problem);
  }
  return std::make_shared<const Rows>(std::move(list.values));
}

}  // namespace cacao
