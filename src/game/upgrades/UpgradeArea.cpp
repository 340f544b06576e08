/*
 * Maps an area's name to its analytics event, its building's burst and its camera point by
 * comparing it with three fixed names. No state is kept: the building is looked up through its
 * singleton on each call, so an absent building or an unknown name gives no burst and no point
 * rather than an error.
 */
#include "game/upgrades/UpgradeArea.h"

#include "engine/scene/GameObject.h"
#include "game/plantation/OfficeScript.h"
#include "game/plantation/TreeParents.h"
#include "game/plantation/WorldEffect.h"
#include "game/production/FactoryScript.h"
#include "game/services/PluginManager.h"

namespace cacao {
namespace {
// The upgrade page uses the same strings as keys for the area's stage, so spelling and case must
// match.
constexpr std::string_view kPlantation = "Plantation";
constexpr std::string_view kProduction = "Production";
constexpr std::string_view kOffice = "Office";

// The point a building's camera flight aims at: its `target`, else the building itself.
glm::vec3 PointOf(const Ref<GameObject>& target, const GameObject& building) {
  return target ? target->transform().position() : building.transform().position();
}
}  // namespace

// The views are of string literals and stay valid for the whole run.
std::string_view UpgradeArea::EventName(std::string_view area) {
  if (area == kPlantation) return "upgrade_tree";
  if (area == kProduction) return "upgrade_production";
  if (area == kOffice) return "upgrade_office";
  return {};
}

void UpgradeArea::Report(const std::string& event, int level) {
  if (event.empty()) return;
  if (PluginManager* plugins = PluginManager::Instance()) plugins->CustomEvent(event, ServiceValues{{"level", level}});
}

void UpgradeArea::PlayEffect(std::string_view area) {
  if (area == kPlantation) {
    if (TreeParents* plantation = TreeParents::Instance.get()) WorldEffect::Play(plantation->par);
  } else if (area == kProduction) {
    if (FactoryScript* factory = FactoryScript::Instance.get()) WorldEffect::Play(factory->updataPar);
  } else if (area == kOffice) {
    if (OfficeScript* office = OfficeScript::Instance.get()) WorldEffect::Play(office->par);
  }
}

// `point` is written just before returning true; after false it holds whatever the caller had in
// it.
bool UpgradeArea::FocusPoint(std::string_view area, glm::vec3& point) {
  if (area == kPlantation) {
    if (TreeParents* plantation = TreeParents::Instance.get()) {
      point = PointOf(plantation->target, plantation->gameObject());
      return true;
    }
  } else if (area == kProduction) {
    if (FactoryScript* factory = FactoryScript::Instance.get()) {
      point = PointOf(factory->target, factory->gameObject());
      return true;
    }
  } else if (area == kOffice) {
    if (OfficeScript* office = OfficeScript::Instance.get()) {
      point = PointOf(office->target, office->gameObject());
      return true;
    }
  }
  return false;
}

}  // namespace cacao
