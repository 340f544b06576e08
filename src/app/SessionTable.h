#pragma once
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/SessionPlan.h"
#include "game/state/TableCheck.h"
#include "game/state/Tally.h"

namespace cacao {

// What each session of a player of short visits brought: the wallet as the game came back,
// the offline page's amount and what its button paid, the purchases, the income as the player
// left. The report sets the sessions out one a row and closes each day with its income (the
// seasons they made up are SeasonTable's); the CSV has a row a session.
class SessionTable {
 public:
  static constexpr int kAreas = static_cast<int>(TableCheck::kAreas.size());
  static constexpr double kDay = 86400.0;

  struct Session {
    int number = 0;              // from 1
    double startsAt = 0.0;       // on the clock, seconds after the first session began
    double playedSeconds = 0.0;  // the game's own time, the launch screen included
    float coinsOnReturn = 0.0f;  // the wallet the save carried across the quit
    float offered = 0.0f;        // the offline page's amount (none on the first start)
    float paid = 0.0f;           // what the page's button put in the wallet
    float coinsAtStart = 0.0f;   // after the offline pay
    float coinsAtEnd = 0.0f;
    int purchases = 0;           // levels that rose, bought or free for a video
    double incomeAtEnd = 0.0;    // sales of the session's last minute, per second
    double modelledAtEnd = 0.0;  // the chain model's income as the player left
    std::array<int, kAreas> stages{};
    bool everythingBought = false;
    bool saleTaken = false;                       // the works were sold during the session
    std::array<double, Tally::kCounts> counts{};  // every count for all time as the player left
  };

  explicit SessionTable(const SessionPlan& plan) : plan_(plan) {}

  void Add(const Session& session) { sessions_.push_back(session); }
  const std::vector<Session>& sessions() const { return sessions_; }

  void Report(std::ostream& out) const;

  static std::string CsvHeader();
  static std::string CsvLine(const Session& session);
  // "day 3 14:20": the day counted from 1 at the first session's start.
  static std::string DayAndClock(double seconds);
  static int DayOf(double seconds);

 private:
  void ReportDays(std::ostream& out) const;
  void ReportPurchases(std::ostream& out) const;

  SessionPlan plan_;
  std::vector<Session> sessions_;
};

}  // namespace cacao
