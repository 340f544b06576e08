#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

// One analytics event as the player can read it later.
struct AnalyticsEvent {
  std::string kind;  // "design", "progression", "advertisement", "attribution", "business"
  std::string id;
  std::optional<double> value;
  nlohmann::json fields = nlohmann::json::object();
};

// The game's analytics stay on the machine: every event is one JSON line ({"time", "kind",
// "id", "value", "fields"}) appended to events.jsonl in the data folder and flushed at once,
// so a killed game loses nothing it reported; a line one left unfinished is ended before the
// next event. Past 1 MB the file becomes events.jsonl.1 (replacing the older one) and a new one
// starts.
class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "events.jsonl";
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
  // A file the game wrote stays near kRotateBytes; one far larger is not its log and is skipped.
  static constexpr std::size_t kMaxReadBytes = 4 * kRotateBytes;

  // The log of the running game's data folder.
  static AnalyticsLog& Current();
  // Appends to it; a failure of any kind is logged, never thrown.
  static void Record(const AnalyticsEvent& event);

  AnalyticsLog() = default;
  ~AnalyticsLog();
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  // Writes the event; false (logged once per folder) when the file cannot be written. A
  // value that JSON cannot hold (a text that is not UTF-8) throws, for the caller to report.
  bool Append(const AnalyticsEvent& event);
  void Close();

  // The last `count` events of a data folder, oldest first (the rotated file counts too);
  // lines that do not read as events are skipped.
  static std::vector<nlohmann::json> ReadLast(const std::filesystem::path& dataFolder, std::size_t count);
  // The events as a table a player can read.
  static std::string Table(const std::vector<nlohmann::json>& events);

 private:
  bool OpenFor(const std::filesystem::path& folder);
  void Rotate();

  std::filesystem::path folder_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
  bool warned_ = false;
};

}  // namespace cacao
