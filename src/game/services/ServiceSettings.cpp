/*
 * Builds the service settings in layers: the struct's own defaults, then the JSON file of the data
 * folder, then the command line's pairs, so the last accepted value wins. Both outer layers go
 * through Set, which looks the key up in one table of setters, and a setter stores a text only
 * after checking it. A refused pair is logged and changes nothing. The overrides are shared by the
 * whole process, so SetOverrides has to run before the Load that should see them.
 */
#include "game/services/ServiceSettings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/OneLineText.h"
#include "engine/platform/SmallFile.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

// Made on the first call, so it is ready whatever the order in which other statics are made.
std::map<std::string, std::string>& Overrides() {
  static std::map<std::string, std::string> overrides;
  return overrides;
}

// Takes 1 to 64 ASCII letters, digits, '_' or '-'. The empty text is refused, so a setting cannot
// blank a token out.
bool IsToken(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  for (char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// An http or https address with a host, nothing a shell or a header could be fooled by.
bool IsServer(const std::string& text) {
  if (text.size() > 2000) return false;
  for (unsigned char c : text) {
    // Read as unsigned, bytes of 0x80 and up land above 0x7f and are refused along with spaces and
    // control characters.
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  for (const char* scheme : {"http://", "https://"}) {
    const std::string_view s(scheme);
    if (text.rfind(s, 0) == 0) return text.size() > s.size() && text[s.size()] != '/';
  }
  return false;
}

bool ReadSeconds(const std::string& text, float low, float high, float& out) {
  double value = 0;
  // Both bounds are allowed values. NaN compares false with either bound, so without the isfinite
  // test it would pass.
  if (!NumberText::ParseWhole(text, value) || !std::isfinite(value) || value < low || value > high) return false;
  out = static_cast<float>(value);
  return true;
}

bool IsAdsMode(const std::string& text) {
  return text.empty() || text == "off" || text == "local" || text == "never-ready" || text == "fail";
}

using Setter = std::function<bool(ServiceSettings&, const std::string&)>;

// The one list of known keys: IsKey and Set both read it, so a new setting needs an entry here. In
// each `check && (assign, true)` the assignment runs only once the check has passed.
const std::map<std::string, Setter>& Setters() {
  static const std::map<std::string, Setter> setters = {
      {"attributionAppToken",
       [](ServiceSettings& s, const std::string& v) { return IsToken(v) && (s.attributionAppToken = v, true); }},
      {"levelCompleteTokenIPhone",
       [](ServiceSettings& s, const std::string& v) { return IsToken(v) && (s.levelCompleteTokenIPhone = v, true); }},
      {"levelCompleteToken",
       [](ServiceSettings& s, const std::string& v) { return IsToken(v) && (s.levelCompleteToken = v, true); }},
      {"timeServer0",
       [](ServiceSettings& s, const std::string& v) { return IsServer(v) && (s.timeServers[0] = v, true); }},
      {"timeServer1",
       [](ServiceSettings& s, const std::string& v) { return IsServer(v) && (s.timeServers[1] = v, true); }},
      {"timeServerTimeoutSeconds",
       [](ServiceSettings& s, const std::string& v) {
         return ReadSeconds(v, 0.05f, 60.0f, s.timeServerTimeoutSeconds);
       }},
      {"ads", [](ServiceSettings& s, const std::string& v) { return IsAdsMode(v) && (s.ads = v, true); }},
      {"kitStartSeconds",
       [](ServiceSettings& s, const std::string& v) { return ReadSeconds(v, 0.0f, 60.0f, s.kitStartSeconds); }},
  };
  return setters;
}

// A key or a value as it stands in the file, cut short and kept on its one line of the log.
std::string Shown(const std::string& text) {
  return OneLineText(std::string_view(text).substr(0, 80)) + (text.size() > 80 ? "..." : "");
}

void ReportBad(const std::string& where, const std::string& key, const std::string& value) {
  Log::Warning(where, ": the value \"", Shown(value), "\" of \"", Shown(key), "\" is not usable; its default stays");
}

// A number too large for a double (1e999) makes the JSON reader refuse the whole file. Such a
// number is given to its key as the text it is, so only that key is found unusable and the
// rest of the file still counts.
std::string QuoteHugeNumbers(std::string_view text) {
  // Copies the text through, quoting only the huge numbers: {"kitStartSeconds": 1e999} becomes
  // {"kitStartSeconds": "1e999"}. Digits inside strings are left alone, which is why the scan
  // tracks inString.
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out += c;
      // A backslash takes the next character with it, so an escaped quote does not end the string.
      if (c == '\\' && i + 1 < text.size())
        out += text[++i];
      else if (c == '"')
        inString = false;
      ++i;
      continue;
    }
    if (c == '"') inString = true;
    if (c != '-' && !(c >= '0' && c <= '9')) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    // The run is gathered by its characters, not by number grammar; a piece that does not parse to
    // its end is copied unchanged for the JSON reader to judge.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
      ++end;
    }
    const std::string_view number = text.substr(i, end - i);
    double value = 0;
    const auto read = NumberText::Parse(number.data(), number.data() + number.size(), value);
    const bool huge = read.ptr == number.data() + number.size() &&
                      (read.ec == std::errc::result_out_of_range || (read.ec == std::errc() && !std::isfinite(value)));
    if (huge) {
      out += '"';
      out += number;
      out += '"';
    } else {
      out += number;
    }
    i = end;
  }
  return out;
}

void ApplyFile(ServiceSettings& settings, const std::filesystem::path& file) {
  const SmallFile read = SmallFile::Read(file, ServiceSettings::kMaxFileBytes);
  if (read.absent) return;  // no file: the defaults, quietly
  if (!read.text) {
    Log::Warning(file.string(), " ", read.problem, "; the defaults are used");
    return;
  }
  nlohmann::json json = ParseJsonText(QuoteHugeNumbers(*read.text)).value;
  if (json.is_discarded() || !json.is_object()) {
    Log::Warning(file.string(), ": not a JSON object of settings; the defaults are used and the file is left as it is");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // A string gives its bare content, where dump() would add quotes, so 5 and "5" both reach Set
    // as the text 5.
    const std::string shown = value.is_string() ? value.get<std::string>() : value.dump();
    if (!ServiceSettings::IsKey(key)) {
      Log::Warning(file.string(), ": \"", Shown(key), "\" = \"", Shown(shown),
                   "\" is not a setting of the game; ignored");
      continue;
    }
    // The type is tested before Set because a dumped `true` would otherwise pass as a token.
    if (!(value.is_string() || value.is_number()) || !settings.Set(key, shown)) ReportBad(file.string(), key, shown);
  }
}

}  // namespace

AdsMode ServiceSettings::adsMode() const { return ParseAdsMode(ads).value_or(AdsMode::Off); }

bool ServiceSettings::IsKey(const std::string& key) { return Setters().count(key) != 0; }

bool ServiceSettings::Set(const std::string& key, const std::string& value) {
  auto setter = Setters().find(key);
  if (setter == Setters().end()) return false;
  // The setter works on a copy, so a refused value leaves this object as it was.
  ServiceSettings changed = *this;
  if (!setter->second(changed, value)) return false;
  *this = std::move(changed);
  return true;
}

void ServiceSettings::SetOverrides(std::map<std::string, std::string> overrides) { Overrides() = std::move(overrides); }

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder) {
  ServiceSettings settings;
  // With an empty folder the joined path would be the bare file name, looked up in the working
  // directory, so the file is skipped.
  if (!dataFolder.empty()) ApplyFile(settings, dataFolder / kFileName);
  // Applied last: with kitStartSeconds 2 in the file and 1 here, the result is 1.
  for (const auto& [key, value] : Overrides()) {
    if (!settings.Set(key, value)) ReportBad("the command line", key, value);
  }
  return settings;
}

}  // namespace cacao
