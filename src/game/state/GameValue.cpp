#include "game/state/GameValue.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/GameData.h"
#include "game/state/SheetLevel.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

enum class Kind { Float, Count };
struct Field {
  std::string_view sheet;
  Kind kind;
  float* floatField;
  std::int32_t* countField;
};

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
std::vector<Registered>& Reactions() {
  static std::vector<Registered> reactions;
  return reactions;
}

float Ratio(float timeLeft) { return timeLeft > 0.0f ? 2.0f : 1.0f; }

}  // namespace

void GameValue::LoadValue() {
  TruckSpeeRatio = Ratio(GameData::DoubleTruckTime);
  ForkliftSpeedRatio = Ratio(GameData::DoubleForkliftTime);
  WorkSpeeRatio = Ratio(GameData::DoubleWorkTime);
  EarningsRatio = Ratio(GameData::DoubleEarningsTime());
  for (std::string_view sheet : {"TreeRecovery", "NumberOfWorkers", "EfficiencyOfWorkers", "NumberOfFroklifts",
                                 "CapacityOfForklift", "GoodsCapacity1"}) {
    ReadStartingAtOne(sheet);
  }
  // The second and third lines start at level 0: their rows say the line is not built.
  ReadField("GoodsCapacity2");
  ReadField("GoodsCapacity3");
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

void GameValue::ReadStartingAtOne(std::string_view sheet) {
  if (GameData::GetLevelValue(sheet) == 0) GameData::SetLevelValue(sheet, 1);
  ReadField(sheet);
}

bool GameValue::ReadField(std::string_view sheet) {
  const Field* field = FindField(sheet);
  if (field == nullptr) return false;
  const int level = SheetLevel::Read(sheet);
  const ValueVO* row = ValueModel::Instance().GetValueByLevel(sheet, level);
  if (row == nullptr) {
    // The table check refuses such tables at start; a running game keeps the old value.
    Log::Error("value sheet ", sheet, " has no row for level ", level);
    return false;
  }
  if (field->kind == Kind::Count) {
    *field->countField = static_cast<std::int32_t>(row->Value);  // cut toward zero
  } else {
    *field->floatField = row->Value;
  }
  return true;
}

void GameValue::UpdateLineCount() {
  if (GoodsCapacity3 != 0.0f) {
    LineCount = 3;
  } else if (GoodsCapacity2 != 0.0f) {
    LineCount = 2;
  } else {
    LineCount = 1;
  }
}

int GameValue::AddReaction(std::string_view sheet, Reaction reaction) {
  static int nextId = 1;
  Reactions().push_back({nextId, std::string(sheet), std::move(reaction)});
  return nextId++;
}

void GameValue::RemoveReaction(int id) {
  auto& reactions = Reactions();
  std::erase_if(reactions, [id](const Registered& r) { return r.id == id; });
}

void GameValue::RunReactions(std::string_view sheet) {
  // A reaction may add or remove reactions (a spawner's new objects register theirs).
  std::vector<Reaction> due;
  for (const Registered& r : Reactions()) {
    if (r.sheet == sheet) due.push_back(r.reaction);
  }
  for (const Reaction& reaction : due) reaction();
}

}  // namespace cacao
