/*
 * Fills the static fields the world reads from the value sheets, going from sheet name to stored
 * level to table row to field. One table of sheet names and field pointers serves loading as well
 * as the comparison in Differences, so both treat a sheet alike. The full load sets fields without
 * running reactions; the load of a single sheet runs that sheet's reactions once its field is set.
 * LineCount has no sheet and is worked out from the second and third capacities, so it has to be
 * updated after them.
 */
#include "game/state/GameValue.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/FloatText.h"
#include "game/state/GameData.h"
#include "game/state/Season.h"
#include "game/state/SheetLevel.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

enum class Kind { Float, Count };
// Exactly one of the two pointers is set, the one that `kind` names; the other is null and must
// not be followed.
struct Field {
  std::string_view sheet;
  Kind kind;
  float* floatField;
  std::int32_t* countField;
};

// A new sheet needs an entry here, with the array size raised, and its name in LoadValue(), or the
// scene start leaves its field at 0.
const std::array<Field, 14>& Fields() {
  static const std::array<Field, 14> fields = {{
      {"TreeRecovery", Kind::Float, &GameValue::TreeRecovery, nullptr},
      {"NumberOfWorkers", Kind::Count, nullptr, &GameValue::NumberOfWorkers},
      {"EfficiencyOfWorkers", Kind::Float, &GameValue::EfficiencyOfWorkers, nullptr},
      {"NumberOfFroklifts", Kind::Count, nullptr, &GameValue::NumberOfFroklifts},
      {"CapacityOfForklift", Kind::Float, &GameValue::CapacityOfForklift, nullptr},
      {"GoodsCapacity1", Kind::Float, &GameValue::GoodsCapacity1, nullptr},
      {"GoodsCapacity2", Kind::Float, &GameValue::GoodsCapacity2, nullptr},
      {"GoodsCapacity3", Kind::Float, &GameValue::GoodsCapacity3, nullptr},
      {"NumberOfTrucks", Kind::Count, nullptr, &GameValue::NumberOfTrucks},
      {"CapacityOfTrucks", Kind::Float, &GameValue::CapacityOfTrucks, nullptr},
      {"ChocolateUnitPrice", Kind::Float, &GameValue::ChocolateUnitPrice, nullptr},
      {"WorkerSpeed", Kind::Float, &GameValue::WorkerSpeed, nullptr},
      {"ForkliftSpeed", Kind::Float, &GameValue::ForkliftSpeed, nullptr},
      {"TruckSpeed", Kind::Float, &GameValue::TruckSpeed, nullptr},
  }};
  return fields;
}

// Null for a name without a field; ReadField then reports false and no reactions run.
const Field* FindField(std::string_view sheet) {
  for (const Field& field : Fields()) {
    if (field.sheet == sheet) return &field;
  }
  return nullptr;
}

struct Registered {
  int id;
  std::string sheet;
  GameValue::Reaction reaction;
};
// Built at the first call, so registering does not depend on the order in which static objects are
// set up.
std::vector<Registered>& Reactions() {
  static std::vector<Registered> reactions;
  return reactions;
}

// The sheet's row at its stored level; null (logged) when the tables have none.
const ValueVO* StoredRow(std::string_view sheet) {
  const int level = SheetLevel::Read(sheet);
  const ValueVO* row = ValueModel::Instance().GetValueByLevel(sheet, level);
  // The table check refuses such tables at start; a running game keeps the old value.
  if (row == nullptr) Log::Error("value sheet ", sheet, " has no row for level ", level);
  return row;
}

// Gives both kinds as a float so that Differences can compare them with FromRow in one way.
float FieldValue(const Field& field) {
  return field.kind == Kind::Count ? static_cast<float>(*field.countField) : *field.floatField;
}

// What the field holds for a row: counts are cut toward zero.
float FromRow(const Field& field, const ValueVO& row) {
  // Loading and comparing both convert here. If one cut a count of 2.9 to 2 and the other did not,
  // Differences would report a change that is none.
  return field.kind == Kind::Count ? static_cast<float>(static_cast<std::int32_t>(row.Value)) : row.Value;
}

std::string Figure(float value) { return FloatText::General(value); }

// The boost is all or nothing: 0.1 seconds left still doubles, and 0 gives 1.
float Ratio(float timeLeft) { return timeLeft > 0.0f ? 2.0f : 1.0f; }

}  // namespace

void GameValue::LoadValue() {
  TruckSpeeRatio = Ratio(GameData::DoubleTruckTime());
  ForkliftSpeedRatio = Ratio(GameData::DoubleForkliftTime());
  WorkSpeeRatio = Ratio(GameData::DoubleWorkTime());
  EarningsRatio = Ratio(GameData::DoubleEarningsTime());
  Season::CountSalesBeforeTheSeasons();
  IncomeMultiplier = Season::IncomeMultiplier();
  for (std::string_view sheet : {"TreeRecovery", "NumberOfWorkers", "EfficiencyOfWorkers", "NumberOfFroklifts",
                                 "CapacityOfForklift", "GoodsCapacity1"}) {
    ReadStartingAtOne(sheet);
  }
  // The second and third lines start at level 0: their rows say the line is not built.
  ReadField("GoodsCapacity2");
  ReadField("GoodsCapacity3");
  // Must follow the two reads above, since it looks at the fields they set.
  UpdateLineCount();
  for (std::string_view sheet :
       {"NumberOfTrucks", "CapacityOfTrucks", "ChocolateUnitPrice", "WorkerSpeed", "ForkliftSpeed", "TruckSpeed"}) {
    ReadStartingAtOne(sheet);
  }
}

void GameValue::LoadValue(std::string_view sheet) {
  if (ReadField(sheet)) RunReactions(sheet);
  UpdateLineCount();
}

// Level 0 also stands for a level never stored. The 1 is saved before the sheet is read, so the
// field gets the row of level 1 in the same call.
void GameValue::ReadStartingAtOne(std::string_view sheet) {
  if (GameData::GetLevelValue(sheet) == 0) GameData::SetLevelValue(sheet, 1);
  ReadField(sheet);
}

// Returns false for an unknown sheet or a missing row and leaves the field as it was, so
// LoadValue(sheet) runs reactions only after a real read.
bool GameValue::ReadField(std::string_view sheet) {
  const Field* field = FindField(sheet);
  if (field == nullptr) return false;
  const ValueVO* row = StoredRow(sheet);
  if (row == nullptr) return false;
  if (field->kind == Kind::Count) {
    *field->countField = static_cast<std::int32_t>(FromRow(*field, *row));
  } else {
    *field->floatField = FromRow(*field, *row);
  }
  return true;
}

// The third capacity decides first: 0 and 50 give 3 lines, 40 and 0 give 2, and 0 and 0 give 1.
std::int32_t GameValue::LineCountFor(float capacity2, float capacity3) {
  if (capacity3 != 0.0f) return 3;
  return capacity2 != 0.0f ? 2 : 1;
}

void GameValue::UpdateLineCount() { LineCount = LineCountFor(GoodsCapacity2, GoodsCapacity3); }

// Only reports and corrects no field. If a level was stored but not loaded, so that the field
// holds 6 and its row says 8, the entry reads "6" against "8".
std::vector<CacheDifference> GameValue::Differences() {
  std::vector<CacheDifference> differences;
  std::array<float, 2> capacities{};  // lines 2 and 3, as the sheets have them
  for (const Field& field : Fields()) {
    const ValueVO* row = StoredRow(field.sheet);
    if (row == nullptr) continue;
    const float recomputed = FromRow(field, *row);
    if (field.sheet == "GoodsCapacity2") capacities[0] = recomputed;
    if (field.sheet == "GoodsCapacity3") capacities[1] = recomputed;
    // Bit for bit: the same row read the same way gives the same float.
    if (FieldValue(field) != recomputed) {
      // Figure shows seven digits, so two floats that differ only beyond them appear with the same
      // text: 16777216 and 16777218 both give "1.677722E+07".
      differences.push_back({std::string(field.sheet), Figure(FieldValue(field)), Figure(recomputed)});
    }
  }
  // Uses the recomputed capacities, not the fields, which may themselves be out of date.
  const std::int32_t lines = LineCountFor(capacities[0], capacities[1]);
  if (LineCount != lines) differences.push_back({"LineCount", std::to_string(LineCount), std::to_string(lines)});
  const float multiplier = Season::IncomeMultiplier();
  if (IncomeMultiplier != multiplier)
    differences.push_back({"IncomeMultiplier", Figure(IncomeMultiplier), Figure(multiplier)});
  return differences;
}

int GameValue::AddReaction(std::string_view sheet, Reaction reaction) {
  // Counts up from 1 and is not reset, so a removed reaction's id is not handed out again.
  static int nextId = 1;
  Reactions().push_back({nextId, std::string(sheet), std::move(reaction)});
  return nextId++;
}

// An unknown id removes nothing. Whoever registered a reaction that refers to an object must
// remove it before that object is gone.
void GameValue::RemoveReaction(int id) {
  auto& reactions = Reactions();
  std::erase_if(reactions, [id](const Registered& r) { return r.id == id; });
}

// Runs copies, because adding to the list could move its elements during the loop. A reaction
// added meanwhile first runs at the sheet's next refresh.
void GameValue::RunReactions(std::string_view sheet) {
  // A reaction may add or remove reactions (a spawner's new objects register theirs).
  std::vector<Reaction> due;
  for (const Registered& r : Reactions()) {
    if (r.sheet == sheet) due.push_back(r.reaction);
  }
  for (const Reaction& reaction : due) reaction();
}

}  // namespace cacao
