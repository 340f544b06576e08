/*
 * Walks the game's templates breadth first and returns a message for each one that is missing or
 * unreadable. The queue is seeded with the paths the code requires, then with those found in the
 * scenes of the build list; each template that loads adds the paths named inside it. Problems are
 * gathered rather than ending the run, so one pass reports them all, and an empty result means
 * none were found.
 */
#include "game/core/AssetCheck.h"

#include <deque>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/serialize/JsonText.h"

namespace cacao {
namespace {

// Where the game's templates live: a text of the scene data that starts so (and has no file
// extension, unlike "UI/Atlas/Main.png") names a template.
constexpr std::string_view kTemplateFolders[] = {"FBX/", "World/", "UI/", "Global/"};

// Judges by the text alone: "World/Tree" counts, while "World/Tree.png" fails on the dot and
// "UI/Atlas/Main" on the excluded folder.
bool NamesTemplate(const std::string& text) {
  if (text.find('.') != std::string::npos || text.find(' ') != std::string::npos) return false;
  for (std::string_view folder : kTemplateFolders) {
    if (text.starts_with(folder) && !text.starts_with("UI/Atlas/")) return true;
  }
  return false;
}

struct Wanted {
  std::string path;
  std::string by;  // who names it
};

void Collect(const nlohmann::json& node, const std::string& by, std::deque<Wanted>& out) {
  if (node.is_string()) {
    if (NamesTemplate(node.get<std::string>())) out.push_back({node.get<std::string>(), by});
  } else if (node.is_array() || node.is_object()) {
    // Iterating a JSON object yields its values, so keys are never taken for template paths.
    for (const auto& child : node) Collect(child, by, out);
  }
}

}  // namespace

std::vector<std::string> AssetCheck::Run() {
  std::vector<std::string> problems;
  std::deque<Wanted> queue;
  for (const std::string& path : RequiredTemplates::All()) queue.push_back({path, "the game's code"});
  if (std::optional<std::string> build = Resources::LoadText("Scenes/Build")) {
    const JsonText list = ParseJsonText(*build);
    if (list.ok() && list.value.is_object() && list.value.contains("scenes") && list.value["scenes"].is_array()) {
      for (const auto& scene : list.value["scenes"]) {
        if (!scene.is_string()) continue;
        const std::string name = scene.get<std::string>();
        std::optional<std::string> text = Resources::LoadText(name);
        // A scene that failed to load gets a default JsonText, so the test below must look at text
        // first to tell "missing" from a parse error.
        const JsonText parsed = text ? ParseJsonText(*text) : JsonText{};
        if (!text || !parsed.ok()) {
          problems.push_back("scene " + name + ": " + (text ? parsed.error : std::string("missing")));
          continue;
        }
        Collect(parsed.value, "scene " + name, queue);
      }
    } else {
      problems.push_back("Scenes/Build: " + (list.ok() ? std::string("expected {\"scenes\": [...]}") : list.error));
    }
  } else {
    problems.push_back("Scenes/Build: missing");
  }
  std::set<std::string> seen;
  while (!queue.empty()) {
    const Wanted wanted = queue.front();
    queue.pop_front();
    // Handling each path once ends the walk even when templates name each other in a circle. The
    // first to name a path is the one reported, and the code's own paths come first.
    if (!seen.insert(wanted.path).second) continue;
    if (!Resources::Exists(wanted.path, ".json")) {
      problems.push_back("template " + wanted.path + " (wanted by " + wanted.by + ") is missing");
      continue;
    }
    const Template* loaded = Resources::LoadTemplate(wanted.path);
    if (!loaded) {
      problems.push_back("template " + wanted.path + " (wanted by " + wanted.by + ") cannot be read (see the log)");
      continue;
    }
    Collect(loaded->root(), "template " + wanted.path, queue);
  }
  return problems;
}

}  // namespace cacao
