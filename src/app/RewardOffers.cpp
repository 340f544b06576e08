#include "app/RewardOffers.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/PlayerEye.h"
#include "app/SimulationLog.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "game/state/IncomeMeter.h"
#include "game/state/NumUtil.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/OfflinePage.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"

namespace cacao {
namespace {

constexpr double kMinute = 60.0;

std::string MinutesText(double minutes) {
  if (!std::isfinite(minutes)) return "no sales yet";
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << minutes;
  return text.str();
}

}  // namespace

double RewardOffers::FreeCoinsShown::Minutes() const {
  if (!(coinsPerSecond > 0.0f)) return std::numeric_limits<double>::infinity();
  return static_cast<double>(amount) / (static_cast<double>(coinsPerSecond) * kMinute);
}

const char* RewardOffers::Name(RewardKind kind) {
  switch (kind) {
    case RewardKind::WorkerSpeed:
      return "worker speed";
    case RewardKind::ForkliftSpeed:
      return "forklift speed";
    case RewardKind::TruckSpeed:
      return "truck speed";
    case RewardKind::DoubleEarnings:
      return "double earnings";
    case RewardKind::FreeCoins:
      return "free coins";
    case RewardKind::FreeUpgrade:
      return "free upgrade of a row";
    case RewardKind::OfflineDouble:
      return "offline x2";
  }
  return "?";
}

void RewardOffers::Seen(RewardKind kind, bool shown) {
  if (shown && !shown_[Index(kind)]) ++offered_[Index(kind)];
  shown_[Index(kind)] = shown;
}

void RewardOffers::Taken(RewardKind kind) { ++taken_[Index(kind)]; }

void RewardOffers::Look(double seconds) {
  UIBase* top = PlayerEye::TopPanel();
  // The welcome-back page is its own offer each time it opens.
  Seen(RewardKind::OfflineDouble, dynamic_cast<OfflinePage*>(top) != nullptr);
  if (auto* page = dynamic_cast<FreeCoinPlane*>(top)) {
    // Read once, as the page opened: the amount stays what it was computed at.
    if (!freeCoinPageRead_) freeCoins_.push_back({seconds, page->value, IncomeMeter::Instance().CoinsPerSecond()});
    freeCoinPageRead_ = true;
  } else {
    freeCoinPageRead_ = false;
  }
  // The main page's offers are seen only while it is in front; a page over it hides them
  // without ending them.
  if (MainPage* main = UIManager::Instance().mainPage.get(); main && top == static_cast<UIBase*>(main))
    LookAtMainPage();
  LookAtFreeRows();
}

void RewardOffers::LookAtMainPage() {
  MainPage& main = *UIManager::Instance().mainPage;
  // A button that only counts its boost down while the offer rests offers nothing.
  Seen(RewardKind::WorkerSpeed, PlayerEye::Offered(main.workerSpeedBtn));
  Seen(RewardKind::ForkliftSpeed, PlayerEye::Offered(main.forkliftSpeedBtn));
  Seen(RewardKind::TruckSpeed, PlayerEye::Offered(main.truckSpeedBtn));
  // The player takes double earnings while none run (no countdown).
  Seen(RewardKind::DoubleEarnings, PlayerEye::Offered(main.doubleBtn) && !PlayerEye::Shown(main.doubleBox));
  Seen(RewardKind::FreeCoins, PlayerEye::Offered(main.freeCoinPop));
}

// A row's free level is offered on the page in front; the offer ends with the page, and a
// buy elsewhere on the page may move it to another row, a new offer.
void RewardOffers::LookAtFreeRows() {
  std::vector<std::string> rows;
  if (auto* page = dynamic_cast<UpgradePage*>(PlayerEye::TopPanel())) {
    for (UpgradeItem* row : page->Items()) {
      if (PlayerEye::Shown(row->freeBtn)) rows.push_back(row->_sheetName);
    }
  }
  for (const std::string& row : rows) {
    if (std::find(freeRows_.begin(), freeRows_.end(), row) == freeRows_.end())
      ++offered_[Index(RewardKind::FreeUpgrade)];
  }
  freeRows_ = std::move(rows);
}

void RewardOffers::Report(std::ostream& out, std::optional<double> everythingBought) const {
  for (int k = 0; k < kKinds; ++k) {
    const auto kind = static_cast<RewardKind>(k);
    out << "  offer " << Name(kind) << ": " << offered(kind) << " offered, " << taken(kind) << " taken\n";
  }
  ReportFreeCoins(out, everythingBought);
}

// The least, the median and the most of the offers' minutes, and how many miss the aim.
void RewardOffers::ReportSpread(std::ostream& out, std::vector<double> minutes) {
  std::sort(minutes.begin(), minutes.end());
  const std::size_t n = minutes.size();
  const double median = n % 2 == 1 ? minutes[n / 2] : (minutes[n / 2 - 1] + minutes[n / 2]) / 2.0;
  const auto outside = std::count_if(minutes.begin(), minutes.end(),
                                     [](double m) { return !(m >= kFewestMinutes && m <= kMostMinutes); });
  out << "min " << MinutesText(minutes.front()) << ", median " << MinutesText(median) << ", max "
      << MinutesText(minutes.back()) << "; " << outside << " of " << n << " outside " << kFewestMinutes << " to "
      << kMostMinutes << " min";
}

void RewardOffers::ReportFreeCoins(std::ostream& out, std::optional<double> everythingBought) const {
  out << "  free coins against the income meter, in minutes of income: ";
  if (freeCoins_.empty()) {
    out << "no offer read\n";
    return;
  }
  const FreeCoinsShown& first = freeCoins_.front();
  out << "first " << MinutesText(first.Minutes()) << " (at " << SimulationLog::Clock(first.seconds) << ", "
      << NumUtil::NumToString(first.amount) << " against " << NumUtil::NumToString(first.coinsPerSecond) << "/s), ";
  std::vector<double> all, beforeEverything;
  for (const FreeCoinsShown& shown : freeCoins_) {
    all.push_back(shown.Minutes());
    if (!everythingBought || shown.seconds < *everythingBought) beforeEverything.push_back(shown.Minutes());
  }
  ReportSpread(out, all);
  // Once everything is bought the coins buy nothing: the offers that still matter on their own.
  if (everythingBought && !beforeEverything.empty()) {
    out << "; before everything was bought ";
    ReportSpread(out, beforeEverything);
  }
  out << "\n";
}

}  // namespace cacao
