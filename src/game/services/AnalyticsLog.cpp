#include "game/services/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <iomanip>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/OneLineText.h"
#include "engine/platform/SmallFile.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

std::string NowText() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buffer[96];  // room for any field the compiler can imagine
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return buffer;
}

// There is one name for the file set aside, so each rotation replaces the one before and at most
// two files remain.
std::filesystem::path RotatedName(const std::filesystem::path& file) { return file.string() + ".1"; }

void ReadLines(const std::filesystem::path& file, std::deque<nlohmann::json>& out, std::size_t keep) {
  const SmallFile read = SmallFile::Read(file, AnalyticsLog::kMaxReadBytes);
  if (read.absent) return;
  if (!read.text) {
    Log::Warning(file.string(), " ", read.problem, "; its events are skipped");
    return;
  }
  std::istringstream in(*read.text);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json event = ParseJsonText(line).value;
    if (event.is_discarded() || !event.is_object()) continue;
    out.push_back(std::move(event));
    if (out.size() > keep) out.pop_front();
  }
}

// Whether the last of a file's `size` bytes is anything but the end of a line.
bool EndsInsideALine(const std::filesystem::path& file, std::uintmax_t size) {
  if (size == 0) return false;
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  char last = '\n';
  const bool read = pread(fd, &last, 1, static_cast<off_t>(size - 1)) == 1;
  close(fd);
  return read && last != '\n';
}

// What the file holds is printed as it reads, but on its own row: a line break or a terminal's
// command inside a text is shown as an escape (JSON's own text escapes all but DEL).
std::string Cell(const nlohmann::json& event, const char* member) {
  auto found = event.find(member);
  if (found == event.end() || found->is_null()) return "";
  if (found->is_string()) return OneLineText(found->get<std::string>());
  if (found->is_object() && found->empty()) return "";
  return OneLineText(found->dump());
}

}  // namespace

AnalyticsLog& AnalyticsLog::Current() {
  static AnalyticsLog log;
  return log;
}

void AnalyticsLog::Record(const AnalyticsEvent& event) {
  // A failure here is logged and goes no further, so an event that cannot be written does not stop
  // its caller.
  try {
    Current().Append(event);
  } catch (const std::exception& e) {
    Log::Error("analytics event \"", event.id, "\" not written: ", e.what());
  }
}

AnalyticsLog::~AnalyticsLog() { Close(); }

void AnalyticsLog::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  // Forgetting the folder as well leaves OpenFor with nothing to match, so it opens afresh.
  folder_.clear();
}

bool AnalyticsLog::OpenFor(const std::filesystem::path& folder) {
  if (file_ && folder == folder_) return true;
  Close();
  folder_ = folder;
  const std::filesystem::path path = folder / kFileName;
  // Opened without waiting: a pipe under that name with no reader would hold the start forever.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  struct stat info {};
  std::string problem;
  if (fd < 0) {
    problem = errno == ENXIO ? "it is a pipe with no reader" : std::strerror(errno);
  } else if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "it is not a regular file";
  } else if (fcntl(fd, F_SETFL, O_APPEND) != 0 || !(file_ = fdopen(fd, "ab"))) {
    problem = std::strerror(errno);
  }
  if (!file_) {
    if (fd >= 0) close(fd);
    if (!warned_) Log::Warning("analytics events cannot be written to ", path.string(), ": ", problem);
    warned_ = true;
    return false;
  }
  size_ = static_cast<std::uintmax_t>(info.st_size);
  // A game stopped in the middle of a line (killed, or the disk full) leaves it without its end:
  // the next event starts a line of its own, or it would run on into the torn one and be lost.
  // A file past its size is set aside by the next event as it is, and the new one starts clean.
  if (size_ < kRotateBytes && EndsInsideALine(path, size_)) {
    if (std::fputc('\n', file_) == EOF || std::fflush(file_) != 0) {
      if (!warned_) Log::Warning("analytics events cannot be written to ", path.string(), ": ", std::strerror(errno));
      warned_ = true;
      Close();
      return false;
    }
    ++size_;
  }
  warned_ = false;
  return true;
}

void AnalyticsLog::Rotate() {
  // A copy, because Close clears folder_ before the path is needed again.
  const std::filesystem::path folder = folder_;
  const std::filesystem::path path = folder / kFileName;
  Close();
  std::error_code ec;
  std::filesystem::rename(path, RotatedName(path), ec);
  if (ec) Log::Warning("analytics: cannot keep ", path.string(), " aside: ", ec.message());
  // If the rename failed, this reopens the same file, which goes on growing while later events try
  // again.
  OpenFor(folder);
}

bool AnalyticsLog::Append(const AnalyticsEvent& event) {
  nlohmann::json line = {{"time", NowText()}, {"kind", event.kind}, {"id", event.id}};
  line["value"] = event.value ? nlohmann::json(*event.value) : nlohmann::json(nullptr);
  line["fields"] = event.fields;
  const std::string text = line.dump() + "\n";  // throws on a text that is not UTF-8
  if (!Engine::Exists() || !OpenFor(Engine::Current().options().dataFolder)) return false;
  // An empty file is never rotated, so an event larger than the limit is still written.
  if (size_ > 0 && size_ + text.size() > kRotateBytes) {
    Rotate();
    if (!file_) return false;
  }
  // Flushing each event hands it to the system at once, so a later crash of the game does not lose
  // it.
  const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
  size_ += text.size();
  return written;
}

std::vector<nlohmann::json> AnalyticsLog::ReadLast(const std::filesystem::path& dataFolder, std::size_t count) {
  std::deque<nlohmann::json> kept;
  const std::filesystem::path path = dataFolder / kFileName;
  // The older file goes first and both share one list: for a count of 10, with 50 old events and 4
  // new, the last 6 old and the 4 new remain.
  ReadLines(RotatedName(path), kept, count);
  ReadLines(path, kept, count);
  return {kept.begin(), kept.end()};
}

std::string AnalyticsLog::Table(const std::vector<nlohmann::json>& events) {
  static const char* const kColumns[] = {"time", "kind", "id", "value", "fields"};
  static const char* const kHeads[] = {"time", "kind", "identifier", "value", "fields"};
  std::vector<std::vector<std::string>> rows;
  rows.push_back({std::begin(kHeads), std::end(kHeads)});
  for (const nlohmann::json& event : events) {
    std::vector<std::string> row;
    for (const char* column : kColumns) row.push_back(Cell(event, column));
    rows.push_back(std::move(row));
  }
  // One width for each of the five columns; a new column needs a place here and in both name
  // lists.
  std::size_t widths[5] = {};
  for (const auto& row : rows) {
    for (std::size_t c = 0; c + 1 < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::ostringstream out;
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      out << row[c];
      // Two spaces beyond the widest cell: at width 10, a cell of 4 gets 8. The last column needs
      // no padding.
      if (c + 1 < row.size()) out << std::string(widths[c] - row[c].size() + 2, ' ');
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace cacao
