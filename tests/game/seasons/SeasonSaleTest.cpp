#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../timing/TimingGame.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/production/ProductionReport.h"
#include "game/production/TruckScript.h"
#include "game/goals/AchievementMarks.h"
#include "game/seasons/SeasonKeys.h"
#include "game/seasons/SeasonSale.h"
#include "game/state/AchievementModel.h"
#include "game/state/ChainModel.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/Season.h"
#include "game/state/ValueModel.h"
#include "game/timing/OfflinePending.h"
#include "game/timing/OfflineReward.h"

namespace cacao {
namespace {

using test::TimingGame;

// A save whose every area has reached the unlock stage, with the season's sales worth
// `beans` beans and more trucks than a fresh start has. Its every achievement is reached
// already, so the diamonds stay as they are.
void GrownWorks(SettingsStore& store, double sales) {
  for (const auto& a : AchievementModel::Instance().achievements())
    store.SetString(AchievementMarks::Key(a.row.id), "2033-05-01 10:00");
  for (const char* area : {"Plantation", "Production", "Office"}) store.SetInt(std::string(area) + "_Level", 3);
  store.SetInt("NumberOfTrucks_Level", 6);
  store.SetInt("NumberOfWorkers_Level", 6);
  store.SetFloat("GameCoin", 123456.0f);
  store.SetFloat("HeapCapacity1", 77.0f);
  store.SetString("FreeUpGradeOffice", "ChocolateUnitPrice");
  store.SetFloat("OfferRest_TruckSpeed", 500.0f);
  store.SetFloat("SeasonSales", static_cast<float>(sales));
  store.SetFloat("LifetimeSales", static_cast<float>(sales));
  store.SetInt("GameDiam", 42);
  store.SetInt("TextSize", 150);
}

// The sales that give exactly `beans` beans.
double SalesFor(int beans) {
  const double scale = GloBalModel::Config(GlobalNum::SeasonBeanScale);
  const double unit = GloBalModel::Config(GlobalNum::SeasonSalesUnit);
  const double power = GloBalModel::Config(GlobalNum::SeasonBeanPower);
  return std::pow(beans / scale, 1.0 / power) * unit * 1.0001;
}

template <class T>
std::size_t Count(test::TestGame& game) {
  std::vector<T*> found;
  game.world().FindObjectsOfType(found);
  return found.size();
}

// A short prestige cycle on the real game: the grown works are sold, the world rebuilds at
// stage 1 with the tutorial still over, the next truck's sale pays the beans' bonus, and so
// does the offline pay after a time away.
TEST(SeasonSale, ASaleStartsTheNextSeasonWithTheBonusOnEverySale) {
  TimingGame timing;
  const int beans = 20;
  GrownWorks(timing.game.engine().store(), SalesFor(beans));
  timing.Start();
  timing.game.Frames(2);
  ASSERT_TRUE(Season::SaleOffered());
  EXPECT_EQ(Season::BeansASaleGivesNow(), beans);
  const std::size_t trucksBefore = Count<TruckScript>(timing.game);

  ASSERT_TRUE(SeasonSale::Sell());
  EXPECT_FALSE(SeasonSale::Sell()) << "a second press in the same frame sells nothing";
  timing.game.Frames(2);

  EXPECT_EQ(Season::Number(), 2);
  EXPECT_EQ(Season::Beans(), beans);
  EXPECT_EQ(Season::SeasonSales(), 0.0);
  EXPECT_FALSE(Season::SaleOffered());
  const float multiplier = Season::MultiplierFor(beans);
  EXPECT_FLOAT_EQ(multiplier, 1.4f);
  EXPECT_EQ(GameValue::IncomeMultiplier, multiplier);
  EXPECT_TRUE(GameValue::Differences().empty());
  for (const char* area : {"Plantation", "Production", "Office"}) EXPECT_LE(GameData::GetLevelValue(area), 1) << area;
  EXPECT_EQ(GameData::GetLevelValue("NumberOfTrucks"), 1);
  EXPECT_EQ(GameData::GetHeapCapacity(1), 0.0f);
  EXPECT_EQ(GameData::GetFreeUpGrade("Office"), "");
  EXPECT_EQ(GameData::GameDiam(), 42);
  EXPECT_EQ(timing.game.engine().store().GetInt("TextSize", 0), 150);
  EXPECT_EQ(timing.game.engine().store().GetInt("GuideCount", 0), -1) << "the tutorial does not come back";
  EXPECT_LT(timing.game.engine().store().GetFloat("OfferRest_TruckSpeed", 0.0f), 100.0f) << "the 500 s rest went";
  EXPECT_LT(Count<TruckScript>(timing.game), trucksBefore) << "the extra trucks went with the old world";
  EXPECT_EQ(Count<TruckScript>(timing.game), static_cast<std::size_t>(GameValue::NumberOfTrucks));

  // The first sale of the new season: price x goods x double earnings (none) x the bonus.
  const float coinsAtStart = GameData::GameCoin();
  EXPECT_EQ(coinsAtStart, 300.0f);
  ProductionReport& report = ProductionReport::Current();
  for (int second = 0; second < 600 && report.sales == 0; ++second) timing.game.Seconds(1.0f);
  ASSERT_EQ(report.sales, 1) << "a truck sold within ten minutes";
  const float goods = static_cast<float>(report.goodsSold);
  const float paid = GameValue::ChocolateUnitPrice * goods * multiplier;
  EXPECT_EQ(static_cast<float>(report.coinsEarned), paid);
  EXPECT_GT(paid, GameValue::ChocolateUnitPrice * goods);
  EXPECT_FLOAT_EQ(Season::SeasonSales(), paid);
  EXPECT_FLOAT_EQ(Season::LifetimeSales(), static_cast<float>(SalesFor(beans)) + paid);

  // A time away: the offline page offers the formula's pay times the bonus.
  ChainInputs unbonused = ChainInputs::FromGameValue();
  unbonused.IncomeMultiplier = 1.0f;
  timing.RestartAfter(5000);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr);
  const std::optional<OfflinePending> pending = OfflinePending::Load();
  ASSERT_TRUE(pending);
  const float withoutBonus = OfflineReward::For(pending->awaySeconds, unbonused, ChainConstants::FromTables(),
                                                GloBalModel::Config(GlobalNum::OfflineReward_MaxTime))
                                 .coinValue;
  EXPECT_FLOAT_EQ(page->coinValue, withoutBonus * multiplier);
  EXPECT_FLOAT_EQ(ChainModel::Compute(ChainInputs::FromGameValue()).incomePerSecond,
                  ChainModel::Compute(unbonused).incomePerSecond * multiplier);
}

// A sale while double earnings run and offline pay waits loses neither: the boost runs on into
// the new season and its offline page still pays what was owed, at the price it was measured at.
TEST(SeasonSale, ARunningBoostAndOwedOfflinePayAreCarriedIntoTheNewSeason) {
  TimingGame timing;
  SettingsStore& store = timing.game.engine().store();
  GrownWorks(store, SalesFor(10));
  store.SetFloat("DoubleEarningsTime", 600.0f);
  store.SetFloat("OfflinePendingCoins", 5000.0f);
  store.SetInt("OfflinePendingAway", 4000);
  store.SetInt("OfflinePendingCounted", 4000);
  store.SetInt("GameOnlineTime", static_cast<int>(timing.wall));
  timing.Start();
  timing.game.Frames(2);
  ASSERT_NE(timing.offlinePage(), nullptr) << "the owed pay is offered at the start";
  ASSERT_TRUE(SeasonSale::Sell());
  timing.game.Frames(2);
  EXPECT_EQ(Season::Number(), 2);
  EXPECT_GT(GameData::DoubleEarningsTime(), 590.0f);
  EXPECT_EQ(GameValue::EarningsRatio, 2.0f);
  const std::optional<OfflinePending> owed = OfflinePending::Load();
  ASSERT_TRUE(owed);
  EXPECT_EQ(owed->coins, 5000.0f);
  OfflinePage* page = timing.offlinePage();
  ASSERT_NE(page, nullptr) << "the new season offers the owed pay";
  timing.TapOn(page->closeBtn->gameObject());
  timing.game.Frames(2);
  EXPECT_EQ(GameData::GameCoin(), 300.0f + 5000.0f);
  EXPECT_FALSE(OfflinePending::Load());
}

// Every key the game saves is in one of the sale's two lists: a key added without saying
// whether a season owns it fails here. The keys come from the store keys' header and the offer
// rests, and from a save a played game wrote.
TEST(SeasonSale, EveryStoreKeyIsKeptOrReset) {
  std::vector<std::string> keys;
  for (const char* file : {"/src/game/state/StoreKeys.h", "/src/game/state/OfferRests.cpp"}) {
    std::ifstream in(std::string(CACAO_SOURCE_DIR) + file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::regex quoted(R"re(const char\* \w+ = "([^"]+)"|"(OfferRest_\w+)")re");
    for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) {
      keys.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
  }
  EXPECT_GT(keys.size(), 30u);
  TimingGame timing;
  GrownWorks(timing.game.engine().store(), 1e7);
  timing.Start();
  timing.game.Seconds(30.0f);
  GameData::SetDoubleEarningsTime(60.0f);
  for (const std::string& key : timing.game.engine().store().Keys()) keys.push_back(key);
  for (const std::string& key : keys) {
    // The level suffix and the prefixes are the rules themselves.
    EXPECT_NE(SeasonKeys::RuleFor(key), nullptr) << key << " is in neither the kept nor the reset list";
  }
}

// A stored count that is negative, not a number or beyond its range reads as the nearest valid
// value, says so in one line and is mended, so the next read says nothing.
TEST(SeasonSale, DamagedSeasonCountsReadAsTheNearestValidValue) {
  enum class As { Int, Float };
  struct Case {
    const char* key;
    As as;
    double stored;
    double expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"GoldenBeans", As::Int, -5, 0},
      {"GoldenBeans", As::Float, nan, 0},
      {"GoldenBeans", As::Float, 1e20, Season::kMaxBeans},
      {"GoldenBeans", As::Float, 7.0, 7},
      {"Season", As::Int, 0, 1},
      {"Season", As::Int, -3, 1},
      {"Season", As::Float, nan, 1},
      {"Season", As::Int, 2000000000, Season::kMaxSeason},
      {"SeasonSales", As::Float, -1, 0},
      {"SeasonSales", As::Float, nan, 0},
      {"LifetimeSales", As::Float, -1e9, 0},
  };
  for (const Case& c : cases) {
    TimingGame timing;
    SettingsStore& store = timing.game.engine().store();
    if (c.as == As::Int)
      store.SetInt(c.key, static_cast<int>(c.stored));
    else
      store.SetFloat(c.key, static_cast<float>(c.stored));
    const auto read = [&c]() -> double {
      const std::string key = c.key;
      if (key == "GoldenBeans") return Season::Beans();
      if (key == "Season") return Season::Number();
      if (key == "SeasonSales") return Season::SeasonSales();
      return Season::LifetimeSales();
    };
    LogCapture log;
    EXPECT_EQ(read(), c.expected) << c.key << " stored as " << c.stored;
    EXPECT_EQ(log.Count(c.key), 1) << c.key << " stored as " << c.stored;
    EXPECT_EQ(read(), c.expected) << c.key << " read again";
    EXPECT_EQ(log.Count(c.key), 1) << c.key << " is mended: said once";
  }
  TimingGame timing;
  EXPECT_EQ(Season::Number(), 1);
  EXPECT_EQ(Season::Beans(), 0);
  EXPECT_EQ(Season::IncomeMultiplier(), 1.0f);
  EXPECT_FALSE(Season::SaleOffered());
  EXPECT_FALSE(SeasonSale::Sell()) << "a fresh start has nothing to sell";
  EXPECT_EQ(Season::BeansForSales(-1.0), 0);
  EXPECT_EQ(Season::BeansForSales(nan), 0);
  EXPECT_EQ(Season::BeansForSales(std::numeric_limits<double>::infinity()), Season::kMaxBeans);
}

}  // namespace
}  // namespace cacao

namespace cacao {
namespace {

// A save from before the seasons, marked by its migration, has its sales counted once at the
// game's start from what its levels cost and its coins beyond a fresh game's; a save without
// the mark, or started again after the count, is left as it is.
TEST(SeasonSale, ASaveFromBeforeTheSeasonsIsCountedOnceFromItsLevelsAndCoins) {
  struct Case {
    const char* name;
    bool marked;
    int trucksLevel;
    float coins;
  };
  const Case cases[] = {
      {"a grown save from before the seasons", true, 4, 300.0f + 5000.0f},
      {"a fresh save from before the seasons", true, 1, 300.0f},
      {"coins spent below a fresh game's", true, 2, 10.0f},
      {"a save of the seasons", false, 4, 300.0f + 5000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimingGame timing;
    SettingsStore& store = timing.game.engine().store();
    store.SetInt("NumberOfTrucks_Level", c.trucksLevel);
    store.SetFloat("GameCoin", c.coins);
    store.SetFloat("SeasonSales", 0.0f);
    store.SetFloat("LifetimeSales", 0.0f);
    if (c.marked) store.SetInt("SeasonSalesUncounted", 1);
    timing.Start();
    timing.game.Frames(2);
    double expected = 0.0;
    if (c.marked) {
      for (int level = 1; level < c.trucksLevel; ++level)
        expected += ValueModel::Instance().GetValueByLevel("NumberOfTrucks", level)->Cost;
      expected += std::max(0.0f, c.coins - 300.0f);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(Season::SeasonSales()), static_cast<float>(expected));
    EXPECT_FLOAT_EQ(static_cast<float>(Season::LifetimeSales()), static_cast<float>(expected));
    EXPECT_FALSE(store.HasKey("SeasonSalesUncounted"));
    timing.RestartAfter(10);
    timing.game.Frames(2);
    EXPECT_FLOAT_EQ(static_cast<float>(Season::SeasonSales()), static_cast<float>(expected)) << "counted once";
  }
}

}  // namespace
}  // namespace cacao
