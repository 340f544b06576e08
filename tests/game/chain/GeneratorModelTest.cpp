// The balance generator's chain model against the game's: the timings it reads are the ones the
// scene measures at start, and on the shipped tables it predicts what ChainModel says of the
// greedy player's states, link by link. The tables are tuned on the generator's view, so a
// drift between the two would tune them for a game that is not the one played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ChainScene.h"
#include "engine/resources/Resources.h"
#include "game/state/ChainModel.h"
#include "game/state/FactoryLinePace.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/TruckBayPace.h"
#include "support/RunGame.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// The timings file keeps each measurement to a hundredth: a figure within half of one (and a
// float's error) of the measurement is the measurement.
constexpr double kFileRounding = 0.005 + 1e-4;

// The generator counts in double precision on the file's figures, the game in single precision
// on its own measurement. A first unit half a hundredth off moves the line's pace by 0.04 %, a
// bay's way half a hundredth off its bay's by under 0.01 %, single precision by about 1e-6: a
// thousandth holds them all, while a slip in a formula (a fixed step, a second at the bay, a
// correction of a hundredth) moves its link by half a percent or more.
constexpr double kAgreement = 1e-3;

// The scene's figures as the timings file keeps them.
nlohmann::json MeasuredTimings() {
  const auto hundredths = [](float x) { return std::round(static_cast<double>(x) * 100.0) / 100.0; };
  nlohmann::json ways = nlohmann::json::array();
  for (std::size_t bay = 0; bay < 3; ++bay) ways.push_back(hundredths(TruckBayPace::WayIntoBay(bay)));
  return {{"firstUnitSeconds", hundredths(FactoryLinePace::FirstUnitSeconds())}, {"wayIntoBay", ways}};
}

class GeneratorModel : public test::ChainScene {};

TEST_F(GeneratorModel, TheTimingsFileHoldsWhatTheSceneMeasures) {
  test::TestGame game(1);
  StartGame(game);
  const std::optional<std::string> text = Resources::LoadText("World/ChainTimings");
  ASSERT_TRUE(text.has_value());
  const nlohmann::json file = nlohmann::json::parse(*text);
  // Moved paths or bays: the scene's figures go into assets/World/ChainTimings.json (rounded to
  // hundredths), then `python3 tools/gen_tables.py --summary` shows what they do to the balance.
  const std::string mend =
      "the scene measures " + MeasuredTimings().dump() + ": write it to assets/World/ChainTimings.json";
  ASSERT_GT(FactoryLinePace::FirstUnitSeconds(), 0.0f) << "the factory measured no way to its first chocolate unit";
  EXPECT_NEAR(FactoryLinePace::FirstUnitSeconds(), file.at("firstUnitSeconds").get<double>(), kFileRounding) << mend;
  ASSERT_EQ(file.at("wayIntoBay").size(), 3u);
  for (std::size_t bay = 0; bay < 3; ++bay) {
    ASSERT_GT(TruckBayPace::WayIntoBay(bay), 0.0f) << "bay " << bay + 1 << " has no way in";
    EXPECT_NEAR(TruckBayPace::WayIntoBay(bay), file.at("wayIntoBay").at(bay).get<double>(), kFileRounding)
        << "bay " << bay + 1 << ": " << mend;
  }
}

void ExpectAgrees(double game, const nlohmann::json& generator, const std::string& what) {
  const double predicted = generator.get<double>();
  EXPECT_NEAR(game, predicted, kAgreement * std::abs(predicted)) << what;
}

TEST_F(GeneratorModel, ChainModelSaysWhatTheGeneratorPredictsOnTheShippedTables) {
  std::string output;
  ASSERT_EQ(test::RunCommand("python3 " CACAO_SOURCE_DIR "/tools/gen_tables.py --predict", output), 0) << output;
  const nlohmann::json predicted = nlohmann::json::parse(output);
  // The game measures its timings on the scene, as every game does at its start.
  test::TestGame game(1);
  StartGame(game);

  std::set<int> lines, stages;
  for (const nlohmann::json& state : predicted.at("states")) {
    for (const auto& [sheet, level] : state.at("levels").items()) GameData::SetLevelValue(sheet, level.get<int>());
    GameValue::LoadValue();
    const ChainInputs inputs = ChainInputs::FromGameValue();
    const ChainThroughput t = ChainModel::Compute(inputs);
    const std::string at = "after " + state.at("purchases").dump() + " purchases, stages " + state.at("stages").dump();
    lines.insert(state.at("lines").get<int>());
    for (const auto& [area, stage] : state.at("stages").items()) stages.insert(stage.get<int>());

    ASSERT_EQ(inputs.LineCount, state.at("lines").get<int>()) << at;
    const nlohmann::json& links = state.at("links");
    ExpectAgrees(t.farmersPace, links.at("farmers"), "farmers " + at);
    ExpectAgrees(t.forkliftsPace, links.at("forklifts"), "forklifts " + at);
    ExpectAgrees(t.factoryLine, links.at("factory_line"), "factory line " + at);
    ExpectAgrees(t.trucksPace, links.at("trucks"), "trucks " + at);
    ExpectAgrees(t.baysPace, state.at("bays"), "loading bays " + at);
    ExpectAgrees(t.rate, state.at("rate"), "rate " + at);
    ExpectAgrees(t.incomePerSecond, state.at("income"), "income " + at);
    const nlohmann::json& offline = state.at("offline");
    ExpectAgrees(t.farmers, offline.at("farmers"), "offline farmers " + at);
    ExpectAgrees(t.forklifts, offline.at("forklifts"), "offline forklifts " + at);
    ExpectAgrees(t.trucks, offline.at("trucks"), "offline trucks " + at);
    ExpectAgrees(t.offlineRate * inputs.ChocolateUnitPrice, state.at("offline_income"), "offline income " + at);
    // The slowest link, unless another comes within the agreement (a tie each side may name
    // differently).
    double runnerUp = std::numeric_limits<double>::infinity();
    for (const auto& [link, rate] : links.items()) {
      if (link != state.at("slowest")) runnerUp = std::min(runnerUp, rate.get<double>());
    }
    if (runnerUp > state.at("rate").get<double>() * (1.0 + 2.0 * kAgreement)) {
      EXPECT_EQ(ChainLinkName(t.slowest), state.at("slowest").get<std::string>()) << at;
    }
  }
  // The states span the game: every stage, one to three lines.
  EXPECT_EQ(lines, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(stages, (std::set<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace cacao
