/*
 * Turns script text into a checked list of events in frame order, and single events back into
 * lines. Read splits a line into words, handles the header, the frame and the end line itself, and
 * hands the rest to a LineReader, which fills one InputEvent or says what is wrong. The name
 * tables serve both directions, so a name changed there changes what is written as well as what is
 * understood. Points stay in reference coordinates here; ToReference and ToScreen convert them for
 * the recorder and the player.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <glm/common.hpp>
#include <istream>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "engine/core/NumberText.h"

namespace cacao {
namespace {

// The messages in LineReader spell these limits out as text, so a changed limit needs its message
// changed too.
constexpr float kMostWheelSteps = 1000.0f;
constexpr int kLastButton = 7;
constexpr int kLastFinger = 0x7FFFFFFF;

struct KindName {
  InputEventKind kind;
  std::string_view name;
};
// Searched by kind or by name, so the order is free; a kind left out would be written as "?" and
// could not be read back.
constexpr std::array<KindName, 10> kKindNames = {{
    {InputEventKind::Move, "move"},
    {InputEventKind::Press, "press"},
    {InputEventKind::Release, "release"},
    {InputEventKind::Wheel, "wheel"},
    {InputEventKind::TouchDown, "touch-down"},
    {InputEventKind::TouchMove, "touch-move"},
    {InputEventKind::TouchUp, "touch-up"},
    {InputEventKind::KeyDown, "key-down"},
    {InputEventKind::KeyUp, "key-up"},
    {InputEventKind::FocusLost, "focus-lost"},
}};

// A name's position is its Key value: Line indexes with the key and KeyName casts the index back,
// so the order must follow the enum.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "A", "F12", "LeftShift", "RightShift", "Escape", "Space"};

std::string_view NameOf(InputEventKind kind) {
  for (const KindName& k : kKindNames) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

// The views point into the caller's line and hold only until that string changes. A carriage
// return counts as a blank, so a file with Windows line ends reads the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Points and steps read and write through NumberText, as every number the game keeps does, so
// a script reads the same in the browser's build.
template <typename Number>
bool Whole(std::string_view word, Number& out) {
  if constexpr (std::is_floating_point_v<Number>) {
    return NumberText::ParseWhole(word, out);
  } else {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // from_chars stops at the first character that does not fit, so "12x" is turned down by the
    // end check; a number too large for the type shows in ec.
    return ec == std::errc() && end == word.data() + word.size();
  }
}

void AppendNumber(std::string& text, float value) {
  char buffer[32];
  const auto result = NumberText::Shortest(buffer, buffer + sizeof buffer, value);
  text.push_back(' ');
  text.append(buffer, result.ptr);
}

// Reads one line's words after the frame into `event`; an empty answer means it is sound.
class LineReader {
 public:
  LineReader(const std::vector<std::string_view>& words, InputEvent& event) : words_(words), event_(event) {}

  std::string Read() {
    const std::string_view kind = words_[1];
    // A tap has no kind of its own, so the table lacks it; only its point is read here, and
    // InputScript::Read makes the events.
    if (kind == "tap") return Point(2) + Count(4);
    for (const KindName& k : kKindNames) {
      if (k.name == kind) {
        event_.kind = k.kind;
        return Arguments();
      }
    }
    return "\"" + std::string(kind) +
           "\" is not an event (move, press, release, wheel, touch-down, touch-move, "
           "touch-up, key-down, key-up, focus-lost, tap or end)";
  }

 private:
  // Each part answers with an empty string when satisfied, so the joined text is empty just when
  // the line is sound. For "120 press 0 540 960", Id reads word 2, Point reads words 3 and 4, and
  // Count(5) finds no sixth word.
  std::string Arguments() {
    switch (event_.kind) {
      case InputEventKind::Move:
        return Point(2) + Count(4);
      case InputEventKind::Press:
      case InputEventKind::Release:
        return Id(2, kLastButton, "a mouse button from 0 to 7") + Point(3) + Count(5);
      case InputEventKind::Wheel:
        return Steps() + Count(3);
      case InputEventKind::TouchDown:
      case InputEventKind::TouchMove:
      case InputEventKind::TouchUp:
        return Id(2, kLastFinger, "a finger number from 0 to 2147483647") + Point(3) + Count(5);
      case InputEventKind::KeyDown:
      case InputEventKind::KeyUp:
        return KeyName() + Count(3);
      case InputEventKind::FocusLost:
        return Count(2);
    }
    return "an unknown event";
  }

  // The line has exactly `words` words (checked last, after the words it needs were read).
  std::string Count(std::size_t words) const {
    return words_.size() > words ? "more words than " + std::string(words_[1]) + " takes" : "";
  }

  bool Has(std::size_t index, std::string& error) const {
    if (index < words_.size()) return true;
    error = std::string(words_[1]) + " is missing its arguments";
    return false;
  }

  std::string Point(std::size_t index) {
    std::string error;
    if (!Has(index + 1, error)) return error;
    float x = 0, y = 0;
    // The isfinite tests are needed because a NaN compares false with everything and would pass
    // the range tests.
    if (!Whole(words_[index], x) || !Whole(words_[index + 1], y) || !std::isfinite(x) || !std::isfinite(y) || x < 0 ||
        y < 0 || x > InputScript::kReferenceWidth || y > InputScript::kReferenceHeight) {
      return "the point needs X from 0 to 1080 and Y from 0 to 1920, not \"" + std::string(words_[index]) + " " +
             std::string(words_[index + 1]) + "\"";
    }
    event_.at = {x, y};
    return "";
  }

  std::string Id(std::size_t index, int last, const char* what) {
    std::string error;
    if (!Has(index, error)) return error;
    int id = -1;
    if (!Whole(words_[index], id) || id < 0 || id > last) return std::string("needs ") + what;
    event_.id = id;
    return "";
  }

  std::string Steps() {
    std::string error;
    if (!Has(2, error)) return error;
    float steps = 0;
    if (!Whole(words_[2], steps) || !std::isfinite(steps) || std::fabs(steps) > kMostWheelSteps) {
      return "wheel needs a number of steps from -1000 to 1000";
    }
    event_.steps = steps;
    return "";
  }

  std::string KeyName() {
    std::string error;
    if (!Has(2, error)) return error;
    for (std::size_t k = 0; k < kKeyNames.size(); ++k) {
      if (kKeyNames[k] == words_[2]) {
        event_.key = static_cast<Key>(k);
        return "";
      }
    }
    return "\"" + std::string(words_[2]) + "\" is not a key (A, F12, LeftShift, RightShift, Escape, Space)";
  }

  const std::vector<std::string_view>& words_;
  InputEvent& event_;
};

}  // namespace

bool InputScript::Read(std::istream& in, InputScript& script, std::string& error) {
  // Filled apart from `script`, so a failure partway leaves the caller's script as it was.
  InputScript read;
  bool headerSeen = false;
  std::int64_t lastFrame = 1;
  long endLine = 0;
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    const std::vector<std::string_view> words = Words(line);
    // Skipped before the header and end checks, so blank lines and comments may stand before the
    // header or after the end line; they still count in the line numbers of errors.
    if (words.empty() || words[0].front() == '#') continue;
    if (!headerSeen) {
      if (words.size() != 2 || words[0] != "cacaoworks-input" || words[1] != "1") {
        return fail(std::string("an input script starts with \"") + kHeader + "\"");
      }
      headerSeen = true;
      continue;
    }
    if (read.end_) return fail("nothing may follow the end line");
    std::int64_t frame = 0;
    if (!Whole(words[0], frame) || frame < 1 || frame > kLastFrame)
      return fail("a line starts with its frame, from 1 to 1000000000");
    if (frame < lastFrame)
      return fail("frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame));
    lastFrame = frame;
    if (words.size() < 2) return fail("the frame needs an event after it");
    if (words[1] == "end") {
      if (words.size() != 2) return fail("end takes nothing after it");
      read.end_ = frame;
      endLine = number;
      continue;
    }
    InputEvent event;
    event.frame = frame;
    if (const std::string why = LineReader(words, event).Read(); !why.empty()) return fail(why);
    if (words[1] == "tap") {
      if (frame >= kLastFrame) return fail("a tap needs a frame after it for its release");
      // A finger's tap as the mouse gives it: over the point, down, and up a frame later.
      event.kind = InputEventKind::Move;
      // push_back copies, so one event is changed and pushed again. "170 tap 540 960" gives Move
      // and Press in frame 170 and, through the push after this block, Release in frame 171, all
      // with id 0, the left button.
      read.events_.push_back(event);
      event.kind = InputEventKind::Press;
      read.events_.push_back(event);
      event.kind = InputEventKind::Release;
      event.frame = frame + 1;
    }
    read.events_.push_back(event);
  }
  if (!headerSeen) {
    error = std::string("line 1: an input script starts with \"") + kHeader + "\"";
    return false;
  }
  // A tap's release may fall after a later line of the same frame: frame order, lines kept.
  std::stable_sort(read.events_.begin(), read.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  // The sort has put the highest frame last. Ordinary lines cannot pass the end line, but a tap's
  // release can: "170 tap 540 960" followed by "170 end" fails, as the release is in frame 171.
  if (read.end_ && !read.events_.empty() && read.events_.back().frame > *read.end_) {
    error = "line " + std::to_string(endLine) + ": the end line's frame " + std::to_string(*read.end_) +
            " comes before the last tap's release";
    return false;
  }
  script = std::move(read);
  return true;
}

bool InputScript::ReadFile(const std::string& file, InputScript& script, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot open the input script " + file;
    return false;
  }
  if (!Read(in, script, error)) {
    error = file + ": " + error;
    return false;
  }
  return true;
}

std::string InputScript::Line(const InputEvent& event) {
  std::string text = std::to_string(event.frame);
  text.push_back(' ');
  text.append(NameOf(event.kind));
  switch (event.kind) {
    case InputEventKind::Press:
    case InputEventKind::Release:
    case InputEventKind::TouchDown:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchUp:
      // The id goes before the point, the order in which LineReader::Arguments reads them.
      text += " " + std::to_string(event.id);
      [[fallthrough]];
    case InputEventKind::Move:
      AppendNumber(text, event.at.x);
      AppendNumber(text, event.at.y);
      break;
    case InputEventKind::Wheel:
      AppendNumber(text, event.steps);
      break;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
      text += " " + std::string(kKeyNames[static_cast<std::size_t>(event.key)]);
      break;
    case InputEventKind::FocusLost:
      break;
  }
  return text;
}

std::string InputScript::EndLine(std::int64_t frame) { return std::to_string(frame) + " end"; }

// 0 for a script with neither events nor an end line, which makes its player finished before the
// first frame.
std::int64_t InputScript::endFrame() const {
  if (end_) return *end_;
  return events_.empty() ? 0 : events_.back().frame;
}

// Flips y to count from the top, then scales: on a 540 x 960 screen (135, 720) becomes (135, 240)
// and then (270, 480). The max avoids dividing by a zero size, and the clamp pins a point outside
// the screen to its edge, within the range LineReader::Point accepts.
glm::vec2 InputScript::ToReference(glm::vec2 screen, glm::vec2 size) {
  const glm::vec2 reference{kReferenceWidth, kReferenceHeight};
  const glm::vec2 fromTop{screen.x, size.y - screen.y};
  return glm::clamp(fromTop * reference / glm::max(size, glm::vec2(1.0f)), glm::vec2(0.0f), reference);
}

// Scales first and flips after, so (270, 480) on that same screen gives (135, 240) and then (135,
// 720) again.
glm::vec2 InputScript::ToScreen(glm::vec2 reference, glm::vec2 size) {
  const glm::vec2 scaled = reference * size / glm::vec2(kReferenceWidth, kReferenceHeight);
  return {scaled.x, size.y - scaled.y};
}

}  // namespace cacao
