/*
 * Reads text and templates from files under one root folder and keeps each result by resource
 * path. Both loaders look in the shared cache first, then read through FileOf and ReadFile, and
 * store the outcome even when it is a failure. SetRoot and ClearCache empty both maps, which also
 * destroys the templates that callers still hold by pointer.
 */
#include "engine/resources/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

struct ResourceCache {
  // Worked out when the cache is first used, so a later change of CACAO_ASSETS does not move it.
  std::filesystem::path root = Resources::DefaultRoot();
  std::map<std::string, std::optional<std::string>, std::less<>> texts;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
};

ResourceCache& Cache() {
  static ResourceCache cache;
  return cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

std::filesystem::path Resources::DefaultRoot() {
  if (const char* env = std::getenv("CACAO_ASSETS"); env && *env) return env;
  char exe[4096];
  // readlink adds no terminator, so one byte is held back for the one written below.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    exe[n] = '\0';
    const std::filesystem::path beside = std::filesystem::path(exe).parent_path() / "assets";
    if (std::filesystem::is_directory(beside)) return beside;
  }
  return CACAO_ASSET_DIR;
}

void Resources::SetRoot(std::filesystem::path root) {
  Cache().root = std::move(root);
  ClearCache();
}

const std::filesystem::path& Resources::root() { return Cache().root; }

std::filesystem::path Resources::FileOf(std::string_view path, std::string_view extension) {
  std::string file(path);
  // Appended as text, so a dot already in the path survives: "a.b" with ".json" gives "a.b.json".
  file += extension;
  return Cache().root / file;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
  return std::filesystem::is_regular_file(FileOf(path, extension));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto& texts = Cache().texts;
  if (auto it = texts.find(path); it != texts.end()) return it->second;
  std::optional<std::string> text = ReadFile(FileOf(path, ".json"));
  if (!text) text = ReadFile(FileOf(path, ".txt"));
  if (!text) Log::Error("resource not found: ", path);
  // An absent result is stored too, so a missing text is searched for and logged once until the
  // cache is cleared.
  texts.emplace(std::string(path), text);
  return text;
}

const Template* Resources::LoadTemplate(std::string_view path) {
  auto& templates = Cache().templates;
  if (auto it = templates.find(path); it != templates.end()) return it->second.get();
  std::unique_ptr<Template> loaded;
  if (std::optional<std::string> text = ReadFile(FileOf(path, ".json"))) {
    JsonText root = ParseJsonText(*text);
    if (!root.ok()) {
      Log::Error("template ", path, ": ", root.error);
    } else if (!root.value.is_object()) {
      Log::Error("template ", path, " is not a JSON object");
    } else {
      loaded = std::make_unique<Template>(std::string(path), std::move(root.value));
    }
  }
  // A template that is not there is the caller's to report (it knows why it wanted it).
  const Template* result = loaded.get();
  // A null entry records a failed load. Moving the unique_ptr leaves the Template where it is, so
  // the returned pointer holds until the cache is cleared.
  templates.emplace(std::string(path), std::move(loaded));
  return result;
}

void Resources::ClearCache() {
  Cache().texts.clear();
  Cache().templates.clear();
}

}  // namespace cacao
