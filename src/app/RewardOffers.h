#pragma once
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

// The rewards a video can bring, as the player meets them.
enum class RewardKind { WorkerSpeed, ForkliftSpeed, TruckSpeed, DoubleEarnings, FreeCoins, FreeUpgrade, OfflineDouble };

// The tally of the reward offers a simulated player met: how often each was offered and how
// often a video was watched for it, and what each free-coin car offered against the income
// of that moment. It reads the screen as the player does, before each of its presses: an
// offer counts once as it appears (a main-page button that was not there, the offline page
// in front, a row's free level on the page in front), and the free-coin page's amount as the
// page shows it. The offers' pace is a balance figure: a player who takes them all must stay
// ahead without being done in an afternoon, and the free coins are worth minutes of income.
class RewardOffers {
 public:
  static constexpr int kKinds = 7;
  // Free coins worth fewer or more minutes of income than these miss their aim.
  static constexpr double kFewestMinutes = 2.0, kMostMinutes = 10.0;

  struct FreeCoinsShown {
    double seconds = 0.0;         // when the page was in front
    float amount = 0.0f;          // what the page offered
    float coinsPerSecond = 0.0f;  // the income meter at that moment
    // The amount as minutes of that income (infinite before any sale).
    double Minutes() const;
  };

  // One look at the screen before the player acts, `seconds` into the run.
  void Look(double seconds);
  // The player watched the video the offer asked for.
  void Taken(RewardKind kind);

  int offered(RewardKind kind) const { return offered_[Index(kind)]; }
  int taken(RewardKind kind) const { return taken_[Index(kind)]; }
  const std::vector<FreeCoinsShown>& freeCoins() const { return freeCoins_; }

  // The tally, and the free coins' spread also before `everythingBought` when that came.
  void Report(std::ostream& out, std::optional<double> everythingBought) const;

  static const char* Name(RewardKind kind);

 private:
  static std::size_t Index(RewardKind kind) { return static_cast<std::size_t>(kind); }
  // The offer is on the screen (or not): it counts when it was not at the last look.
  void Seen(RewardKind kind, bool shown);
  void LookAtMainPage();
  void LookAtFreeRows();
  void ReportFreeCoins(std::ostream& out, std::optional<double> everythingBought) const;
  static void ReportSpread(std::ostream& out, std::vector<double> minutes);

  std::array<int, kKinds> offered_{}, taken_{};
  std::array<bool, kKinds> shown_{};
  std::vector<std::string> freeRows_;  // the rows showing a free level on the page in front
  bool freeCoinPageRead_ = false;
  std::vector<FreeCoinsShown> freeCoins_;
};

}  // namespace cacao
