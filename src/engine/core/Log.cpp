#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace cacao {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel stderrLevel = LogLevel::Info;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t size = 0;  // bytes in the open file
  int nextSinkId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

std::filesystem::path OlderName(const std::filesystem::path& file, int age) {
  return file.string() + "." + std::to_string(age);
}

void OpenAt(LogState& s) {
  s.file.close();
  s.file.clear();
  s.file.open(s.path, std::ios::app | std::ios::binary);
  std::error_code ec;
  s.size = s.file.is_open() ? std::filesystem::file_size(s.path, ec) : 0;
  if (ec) s.size = 0;
}

// The oldest file goes, each other one ages by one, and a new file starts: a game left running
// for weeks keeps at most Log::kKeptFiles files of Log::kRotateBytes on the player's disk.
void Rotate(LogState& s) {
  s.file.close();
  std::error_code ec;
  std::filesystem::remove(OlderName(s.path, Log::kKeptFiles - 1), ec);
  for (int age = Log::kKeptFiles - 2; age >= 1; --age) {
    std::filesystem::rename(OlderName(s.path, age), OlderName(s.path, age + 1), ec);
  }
  std::filesystem::rename(s.path, OlderName(s.path, 1), ec);
  OpenAt(s);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    // A write that failed (the disk was full) leaves the stream refusing every later line, so
    // the line saying the save works again would reach stderr only: the file is opened anew
    // before the next line, and the log goes on once there is room.
    if (!s.path.empty() && (!s.file.is_open() || !s.file.good())) OpenAt(s);
    if (s.file.is_open()) {
      std::time_t now = std::time(nullptr);
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
      std::string line = std::string(stamp) + " [" + LevelName(level) + "] ";
      line.append(message);
      line += '\n';
      if (s.size > 0 && s.size + line.size() > kRotateBytes) Rotate(s);
      s.file << line;
      s.file.flush();
      s.size += line.size();
    }
    if (!s.sinks.empty()) sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetStderrLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().stderrLevel = level;
}

void Log::OpenFile(const std::filesystem::path& file) {
  bool failed = false;
  {
    std::lock_guard lock(State().mutex);
    State().path = file;
    OpenAt(State());
    failed = !State().file.is_open();
    if (failed) State().path.clear();  // an unwritable folder: the terminal only, not a retry per line
  }
  if (failed) Warning("cannot write the log file ", file.string(), "; logging to the terminal only");
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  State().file.close();
  State().path.clear();
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextSinkId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
  // The sink keeps a pointer to this object, so the destructor must remove it.
  id_ = Log::AddSink([this](LogLevel level, std::string_view text) { lines_.emplace_back(level, std::string(text)); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& line : lines_) {
    if (line.second.find(text) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace cacao
