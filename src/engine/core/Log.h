#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cacao {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The game's log: one line per message, to stderr (from the chosen level up) and to a
// log file in the data folder. Past kRotateBytes the file becomes "<name>.1" (the older ones
// age to ".2", the oldest is dropped) and a new one starts, so kKeptFiles files at most stay.
// Tests add a sink to read what was logged.
class Log {
 public:
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
  static constexpr int kKeptFiles = 3;

  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void SetStderrLevel(LogLevel level);
  // Opens (appending) the log file; an unwritable folder leaves only stderr, with one warning.
  static void OpenFile(const std::filesystem::path& file);
  static void CloseFile();
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  template <class... Args>
  static void Debug(Args&&... args) {
    Format(LogLevel::Debug, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Info(Args&&... args) {
    Format(LogLevel::Info, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Warning(Args&&... args) {
    Format(LogLevel::Warning, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Error(Args&&... args) {
    Format(LogLevel::Error, std::forward<Args>(args)...);
  }

 private:
  template <class... Args>
  static void Format(LogLevel level, Args&&... args) {
    std::ostringstream out;
    (out << ... << std::forward<Args>(args));
    Write(level, out.str());
  }
};

// Collects log lines while it lives; for tests that check what the game reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  const std::vector<std::pair<LogLevel, std::string>>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace cacao
