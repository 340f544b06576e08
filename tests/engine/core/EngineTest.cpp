/*
 * Starts whole engines on a temporary data folder and checks what outlives one engine, the save
 * file, and how stepping advances the clock.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

std::unique_ptr<Engine> Start(const std::filesystem::path& data, bool reset = false) {
  EngineOptions options;
  options.dataFolder = data;
  options.resetSave = reset;
  return std::make_unique<Engine>(options);
}

TEST(Engine, SaveLivesInTheDataFolderAndResetKeepsTheOldOneAside) {
  test::TempFolder data;
  // The engine is a temporary that dies at the end of this statement, so its save is written
  // before the next Start opens the same folder.
  Start(data.path())->store().SetFloat("GameCoin", 1234.5f);  // the engine saves when it ends
  EXPECT_EQ(Start(data.path())->store().GetFloat("GameCoin", 300.0f), 1234.5f);

  EXPECT_EQ(Start(data.path(), true)->store().GetFloat("GameCoin", 300.0f), 300.0f) << "a reset starts fresh";
  int keptAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    if (entry.path().filename().string().rfind("saves.sqlite.reset-", 0) == 0) ++keptAside;
  }
  EXPECT_EQ(keptAside, 1) << "the old save is kept, not deleted";
}

TEST(Engine, HeadlessFramesAreExactlyOneSixtiethOfASecond) {
  test::TempFolder data;
  auto engine = Start(data.path());
  engine->StepSeconds(2.0f);
  // 2 s at 60 frames a second is 120 frames.
  EXPECT_EQ(Time::frameCount(), 120);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5f);
  EXPECT_NEAR(Time::time(), 2.0f, 1e-5f);
  EXPECT_EQ(engine->world().objectCount(), 0u);
}

}  // namespace
}  // namespace cacao
