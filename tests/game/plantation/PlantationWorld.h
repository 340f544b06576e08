#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "support/TestGame.h"

namespace cacao::test {

// The plantation's own templates on a headless engine, with the values a test sets
// instead of the tables' (speeds of 1, a 10-goods forklift, one worker, ...).
class PlantationWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(Resources::DefaultRoot());
    GameValue::LoadValue();
    GameValue::WorkSpeeRatio = GameValue::ForkliftSpeedRatio = 1.0f;
    GameValue::CapacityOfForklift = 10.0f;
    GameValue::EfficiencyOfWorkers = 1.0f;
    GameValue::TreeRecovery = 30.0f;
    GameValue::WorkerSpeed = 0.0f;
    GameValue::NumberOfWorkers = 1;
    GameValue::NumberOfFroklifts = 1;
    SetTutorialOver(true);
  }

  void SetTutorialOver(bool over) { game.engine().store().SetInt("GuideCount", over ? -1 : 0); }

  GameObject* Place(const std::string& path) {
    const Template* source = Resources::LoadTemplate(path);
    EXPECT_NE(source, nullptr) << path;
    return source ? game.world().Instantiate(*source) : nullptr;
  }

  // Steps frames until `done` holds; returns the game seconds it took, or -1.
  float StepUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0f);
    for (int f = 0; f <= frames; ++f) {
      if (done()) return static_cast<float>(f) / 60.0f;
      game.Frames(1);
    }
    return -1.0f;
  }

  TestGame game;
};

}  // namespace cacao::test
