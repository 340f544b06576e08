/*
 * Gathers the player's lifetime and season counts into one "statistics" event for the plugin
 * manager, once per run at session start and again at each session end.
 */
#include "game/services/StatisticsEvent.h"

#include <string>

#include "engine/Engine.h"
#include "game/services/PluginManager.h"
#include "game/services/ServiceValue.h"
#include "game/state/Season.h"
#include "game/state/Tally.h"

namespace cacao {

namespace {
struct Told {
  bool atStart = false;
};
}  // namespace

void StatisticsEvent::SessionStarts() {
  Told& told = Engine::Current().run().Get<Told>();
  if (told.atStart) return;
  // Set before Log, so the start counts as told even if Log returns without sending.
  told.atStart = true;
  Log();
}

void StatisticsEvent::SessionEnds() { Log(); }

void StatisticsEvent::Log() {
  // Written as !(x > 0.0) so that a NaN count stops here too.
  if (!(Tally::Read(Tally::Count::SecondsPlayed, Tally::Scope::Lifetime) > 0.0)) return;
  PluginManager* plugins = PluginManager::Instance();
  if (!plugins) return;
  ServiceValues fields;
  for (const Tally::Count count : Tally::All) {
    const std::string name = Tally::SnakeName(count);
    fields[name] = Tally::Read(count, Tally::Scope::Lifetime);
    fields["season_" + name] = Tally::Read(count, Tally::Scope::Season);
  }
  fields["season"] = Season::Number();
  fields["golden_beans"] = Season::Beans();
  plugins->CustomEvent("statistics", fields);
}

}  // namespace cacao
