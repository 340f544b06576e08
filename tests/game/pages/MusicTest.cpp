/*
 * Loads the game scene through PagesTestScene and checks that the audio manager's background
 * source has a looping clip, playing after three frames and still playing two seconds later, not
 * just started once.
 */
#include <gtest/gtest.h>

#include "PagesTestScene.h"
#include "game/core/AudioManager.h"

namespace cacao::test {
namespace {

TEST(GameSceneMusic, TheBackgroundTuneIsPlayingOnceTheGameSceneRuns) {
  PagesTestScene scene;
  scene.game.Frames(3);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(audio->BgmAudioSource(), nullptr);
  ASSERT_NE(audio->BgmAudioSource()->clip(), nullptr);
  EXPECT_TRUE(audio->BgmAudioSource()->isPlaying());
  EXPECT_TRUE(audio->BgmAudioSource()->loop());
  scene.game.Seconds(2.0f);
  EXPECT_TRUE(audio->BgmAudioSource()->isPlaying());
}

}  // namespace
}  // namespace cacao::test
