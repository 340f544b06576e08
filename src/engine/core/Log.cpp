/*
 * Sends each message to stderr, the log file and the registered sinks, all kept in one LogState
 * behind one mutex. Write is where the header's templates end up; it prints and writes under the
 * lock, then calls the sinks after letting it go. Only stderr is filtered by level, so the file
 * and the sinks also get the lower ones. LogCapture is a sink tied to an object's lifetime.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <vector>

namespace cacao {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel stderrLevel = LogLevel::Info;
  std::ofstream file;
  int nextSinkId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
      // The view may lack a closing zero, so its length is passed along.
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file.is_open()) {
      std::time_t now = std::time(nullptr);
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
      s.file << stamp << " [" << LevelName(level) << "] " << message << '\n';
      s.file.flush();
    }
    // Sinks run from a copy outside the lock, so one may itself log, or add and remove sinks,
    // without deadlock.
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
    // Opening a stream that is already open would fail.
    State().file.close();
    State().file.open(file, std::ios::app);
    failed = !State().file.is_open();
  }
  // Logged after the lock is released, since Write takes the same mutex, which is not recursive.
  if (failed) Warning("cannot write the log file ", file.string(), "; logging to the terminal only");
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  State().file.close();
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
