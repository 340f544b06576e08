/*
 * Turns the production counters and the live scene into named text figures for the game report.
 * Register hands GameReport two callbacks, which append to the list they are given. Counters come
 * from the set Current finds in the running engine, which the dock, for one, raises during play;
 * heap goods and the truck count are read from the scene objects at call time.
 */
#include "game/production/ProductionReport.h"

#include <string>

#include "engine/Engine.h"
#include "game/core/GameReport.h"
#include "game/production/FactoryScript.h"
#include "game/production/TruckParents.h"
#include "game/state/FloatText.h"
#include "game/state/NumUtil.h"

namespace cacao {
namespace {

std::string Heaps() {
  FactoryScript* factory = FactoryScript::Instance.get();
  if (!factory) return "none";
  std::string text;
  for (int n = 1; n <= 3; ++n) {
    // Only heaps 2 and 3 get a separator before them, so the text never starts or ends with one.
    if (n > 1) text += " / ";
    text += FloatText::Plain(factory->BoxHeapCapacity(n), 7);
  }
  return text;
}

void Brief(GameReport::Figures& figures) {
  figures.emplace_back("heaps", Heaps());
  figures.emplace_back("sales", std::to_string(ProductionReport::Current().sales));
}

void Full(GameReport::Figures& figures) {
  const ProductionReport& report = ProductionReport::Current();
  const TruckParents* trucks = TruckParents::Instance.get();
  figures.emplace_back("unloadings", std::to_string(report.unloadings));
  figures.emplace_back("boxes on heaps", std::to_string(report.boxesLanded));
  // With no TruckParents the row stays and shows 0.
  figures.emplace_back("trucks", std::to_string(trucks ? trucks->TruckCount() : 0));
  figures.emplace_back("truck loads", std::to_string(report.loads));
  figures.emplace_back("goods loaded", FloatText::Plain(report.goodsLoaded, 9));
  figures.emplace_back("goods sold", FloatText::Plain(report.goodsSold, 9));
  figures.emplace_back("coins from sales", NumUtil::NumToString(report.coinsEarned));
}

}  // namespace

// Callers get a reference, so an increment through it changes the running engine's own set.
ProductionReport& ProductionReport::Current() { return Engine::Current().run().Get<ProductionReport>(); }

void ProductionReport::Register() {
  GameReport::AddProvider("production.brief", Brief, true);
  GameReport::AddProvider("production.full", Full, false);
}

// Removal goes by name alone, so both strings must match those in Register exactly.
void ProductionReport::Unregister() {
  GameReport::RemoveProvider("production.brief");
  GameReport::RemoveProvider("production.full");
}

}  // namespace cacao
