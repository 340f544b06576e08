/*
 * Plays advertisement breaks from request to verdict, in each mode the kit can be set to: local,
 * never-ready, fail and off. A request through PluginManager brings up an AdCard, the kit reports
 * display, click, reward and close in later frames, and the page's callback hears whether the
 * reward is granted. While the card is up the game's clock and sound stand still, so the tests
 * tell real time from game time and check that both resume. RewardedAdTest brings the game up in
 * local mode, and small fixtures derived from it change only the mode.
 */
#include <gtest/gtest.h>

#include "ServicesGame.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/pages/GlobalGameTip.h"
#include "game/pages/MainPage.h"
#include "game/pages/SettingPage.h"
#include "game/services/AdCard.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/PublisherKit.h"

namespace cacao {
namespace {

// What a reward page does with the verdict: count it, and show the tip on false.
struct Verdicts {
  // The callback holds a pointer to this object, so the object has to stay in place until the kit
  // has called the callback or dropped it.
  PluginManager::BoolCallback Callback() {
    return [this](bool granted) {
      (granted ? granted_ : refused_) += 1;
      if (!granted) GlobalGameTip::ShowNoAdsTip();
    };
  }
  int granted_ = 0;
  int refused_ = 0;
};

// Brings the game into its main scene with the given advertisement mode, so a test body can ask
// for a break at once.
class RewardedAdTest : public ::testing::Test {
 protected:
  // The mode becomes a piece of the settings file, such as "ads": "local", and has to be there
  // before the services start.
  explicit RewardedAdTest(const char* mode = "local") : services(std::string("\"ads\": \"") + mode + "\"") {
    services.IntoTheGame();
  }
  void TearDown() override { AnalyticsLog::Current().Close(); }
  AdCard* Card() { return services.game.world().FindObjectOfType<AdCard>(); }
  // Looks the card up afresh at each call, because it comes and goes during a test. The result is
  // null without a card as well as without such a child, so a test should check it before use
  // where the card may be gone.
  GameObject* Find(const char* path) {
    AdCard* card = Card();
    Transform* found = card ? card->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
  std::vector<nlohmann::json> Events() { return AnalyticsLog::ReadLast(services.game.dataFolder(), 1000); }
  // Counts exact ids, so a test can tell an event sent twice from one sent once.
  int EventsWithId(const std::string& id) {
    int n = 0;
    for (const auto& e : Events()) n += e["id"] == id;
    return n;
  }

  test::ServicesGame services;
  Verdicts verdicts;
};

TEST_F(RewardedAdTest, TheBreakFreezesTheGameAndWatchedToTheEndGrantsTheRewardOnce) {
  ASSERT_EQ(services.scene(), 1);
  ASSERT_TRUE(services.plugins().isShowAds());
  LogCapture log;
  // The card is there when the call returns, but the game freezes only after the kit's next frame
  // step.
  services.plugins().ShowRewardsAd(verdicts.Callback());
  ASSERT_NE(Card(), nullptr);
  services.game.Frames(1);  // the kit reports the display in its own frame step
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_TRUE(log.Contains("Displayed Rewarded Ad :: Ad Unit ID = local-rewarded"));
  // Taken once the freeze has begun; taken before that frame it could differ from the time read at
  // the end of the break.
  const double gameTime = Time::timeAsDouble();
  EXPECT_FALSE(Card()->CanClose());
  EXPECT_EQ(Find("Frame/Countdown")->GetComponent<Text>()->text, "Reward in 5 s");
  EXPECT_TRUE(Find("Frame/SkipBtn")->activeInHierarchy());
  EXPECT_FALSE(Find("Frame/CloseBtn")->activeInHierarchy());

  services.game.Seconds(4.9f);  // not yet: the close button is not there to tap
  EXPECT_FALSE(Find("Frame/CloseBtn")->activeInHierarchy());
  // With the first frame the card has now been up for about 5.07 s, just past the 5 s it asks for;
  // before this step it was at about 4.92 s.
  services.game.Seconds(0.15f);
  // Exact equality is right here: at time scale 0 each frame adds nothing to the game's clock.
  EXPECT_EQ(Time::timeAsDouble(), gameTime);  // the world stood still for the whole break
  ASSERT_TRUE(Find("Frame/CloseBtn")->activeInHierarchy());
  EXPECT_EQ(Find("Frame/CloseBtn/CloseBtnLabel")->GetComponent<Text>()->text, "Close");
  EXPECT_EQ(Find("Frame/Countdown")->GetComponent<Text>()->text, "Reward earned!");
  EXPECT_FALSE(Find("Frame/SkipBtn")->activeInHierarchy());
  services.TapOn(*Find("Frame/CloseBtn"));
  services.game.Frames(2);
  EXPECT_EQ(verdicts.granted_, 1);
  EXPECT_EQ(verdicts.refused_, 0);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_TRUE(log.Contains("Received Reward"));
  EXPECT_TRUE(log.Contains("Closed Rewarded Ad :: Ad Unit ID = local-rewarded time:5"));
  // One second more shows that no late report grants the reward a second time, and that the game's
  // clock runs again.
  services.game.Seconds(1.0f);
  EXPECT_EQ(verdicts.granted_, 1);
  EXPECT_GT(Time::timeAsDouble(), gameTime);
  EXPECT_EQ(EventsWithId("Show:RewardedVideo"), 1);
  EXPECT_EQ(EventsWithId("RewardReceived:RewardedVideo"), 1);
}

TEST_F(RewardedAdTest, SkippingTheBreakGrantsNothingAndResumesTheGame) {
  services.plugins().ShowRewardsAd(verdicts.Callback());
  services.game.Seconds(2.0f);
  ASSERT_NE(Find("Frame/SkipBtn"), nullptr);
  services.TapOn(*Find("Frame/SkipBtn"));
  services.game.Seconds(1.0f);
  // Neither counter ever goes down, so a sum of 0 means the callback was not called at all. A
  // skipped break is not a refusal and shows no tip.
  EXPECT_EQ(verdicts.granted_ + verdicts.refused_, 0);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(EventsWithId("RewardReceived:RewardedVideo"), 0);
}

TEST_F(RewardedAdTest, ASecondRequestReplacesTheFirstsCallback) {
  Verdicts first;
  services.plugins().ShowRewardsAd(first.Callback());
  // Both requests come before any frame has passed. Only the last callback may be kept, or one
  // break would pay out two rewards.
  services.plugins().ShowRewardsAd(verdicts.Callback());
  services.game.Seconds(5.1f);
  services.TapOn(*Find("Frame/CloseBtn"));
  services.game.Frames(2);
  EXPECT_EQ(first.granted_ + first.refused_, 0);
  EXPECT_EQ(verdicts.granted_, 1);
  EXPECT_EQ(verdicts.refused_, 0);
}

TEST_F(RewardedAdTest, TapsOnTheBreakAreClicksAndTheWorldBehindGetsNone) {
  LogCapture log;
  services.plugins().ShowRewardsAd(verdicts.Callback());
  services.game.Frames(1);
  // The settings button of the main page lies under the card's backdrop.
  GameObject* settings = &services.game.world().FindObjectOfType<MainPage>()->setBtn->gameObject();
  // The tap goes to where the settings button is on the screen. The card lies on top, so it takes
  // the tap and reports a click, and no settings page opens.
  services.TapOn(*settings);
  services.game.Frames(2);
  EXPECT_EQ(services.game.world().FindObjectOfType<SettingPage>(), nullptr);
  EXPECT_TRUE(log.Contains("Clicked Rewarded Ad :: Ad Unit ID = local-rewarded"));
  EXPECT_EQ(EventsWithId("Clicked:RewardedVideo"), 1);
  services.TapOn(*Find("Frame/SkipBtn"));
  services.game.Frames(2);
  services.TapOn(*settings);  // with the break gone the same tap opens the settings
  services.game.Frames(1);
  EXPECT_NE(services.game.world().FindObjectOfType<SettingPage>(), nullptr);
}

TEST_F(RewardedAdTest, InterstitialsArePacedOnRealTimeEvenWhileTheGameIsFrozen) {
  PluginManager& plugins = services.plugins();
  EXPECT_TRUE(plugins.IsCanShowInterstitial());
  plugins.ShowInterstitialAdByTime();
  services.game.Frames(1);
  ASSERT_NE(Card(), nullptr);
  EXPECT_FALSE(Card()->rewarded());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(plugins.IsCanShowInterstitial());
  EXPECT_EQ(EventsWithId("Custom:interstitial_show_by_time:pos:game_over"), 1);
  // One frame and 29.8 s make about 29.82 s, just short of the 30 s between interstitials; the 0.3
  // s below lead past it.
  services.game.Seconds(29.8f);  // the card stays up: the game's clock is at 0 all along
  EXPECT_FALSE(plugins.IsCanShowInterstitial());
  plugins.ShowInterstitialAdByTime();  // too soon: nothing more
  EXPECT_EQ(EventsWithId("Custom:interstitial_show_by_time:pos:game_over"), 1);
  services.game.Seconds(0.3f);
  // Permission comes back while the card is still up and the time scale is 0, so the pause can't
  // be counted on the game's clock.
  EXPECT_TRUE(plugins.IsCanShowInterstitial());
  services.TapOn(*Find("Frame/CloseBtn"));
  services.game.Frames(2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RewardedAdTest, TheAdvertisementPositionIsLoggedWhileAdvertisementsAreOn) {
  // The counterpart with advertisements off is in AdsOffTest, where the same call logs nothing.
  services.plugins().Event_AdsPos("double_coin");
  EXPECT_EQ(EventsWithId("Custom:Ads:double_coin"), 1);
}

// The kit runs, but no advertisement ever becomes ready.
class NotReadyTest : public RewardedAdTest {
 protected:
  NotReadyTest() : RewardedAdTest("never-ready") {}
};

TEST_F(NotReadyTest, NoAdvertisementReadyAnswersFalseBeforeReturningAndShowsTheTip) {
  services.plugins().ShowRewardsAd(verdicts.Callback());
  // No frame has run since the request, so the answer must have come from inside the call itself.
  EXPECT_EQ(verdicts.refused_, 1);
  EXPECT_EQ(Card(), nullptr);
  GlobalGameTip* tip = services.game.world().FindObjectOfType<GlobalGameTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->txtInfo->text, "Sorry! The video is not ready.");
  services.game.Frames(2);
  // Two frames later the clock still runs: a request that shows no card must not freeze the game.
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Here an advertisement is ready, but showing it fails, so the answer comes later than in
// NotReadyTest.
class FailingTest : public RewardedAdTest {
 protected:
  FailingTest() : RewardedAdTest("fail") {}
};

TEST_F(FailingTest, AFailedShowAnswersFalseOnceAndKeepsTheGameRunning) {
  LogCapture log;
  services.plugins().ShowRewardsAd(verdicts.Callback());
  EXPECT_EQ(verdicts.refused_, 0);  // the kit reports the failure in its own frame
  // The frames beyond the one that reports the failure would bring out a second answer.
  services.game.Frames(3);
  EXPECT_EQ(verdicts.refused_, 1);
  EXPECT_EQ(verdicts.granted_, 0);
  EXPECT_NE(services.game.world().FindObjectOfType<GlobalGameTip>(), nullptr);
  EXPECT_TRUE(log.Contains("Failed To Display Rewarded Ad :: Error = -1 :: Ad Unit ID = local-rewarded"));
  // Time and sound must run on after a failed show, since no card is there whose closing could
  // resume them.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(EventsWithId("FailedShow:RewardedVideo"), 1);
}

class AdsOffTest : public RewardedAdTest {
 protected:
  AdsOffTest() : RewardedAdTest("off") {}
};

TEST_F(AdsOffTest, WithAdvertisementsOffTheRewardComesAtOnceAndNoPositionIsLogged) {
  EXPECT_FALSE(services.plugins().isShowAds());
  services.plugins().ShowRewardsAd(verdicts.Callback());
  // Checked before any frame runs: the reward is granted inside the call.
  EXPECT_EQ(verdicts.granted_, 1);
  EXPECT_EQ(Card(), nullptr);
  services.plugins().Event_AdsPos("double_coin");
  services.plugins().CustomEvent("free_coin");
  EXPECT_EQ(EventsWithId("Custom:Ads:double_coin"), 0);
  EXPECT_EQ(EventsWithId("Custom:free_coin"), 1);  // custom events are always sent
  // With advertisements off an interstitial counts as shown, so a caller that waits for true can
  // go on.
  EXPECT_TRUE(services.plugins().ShowInterstitialAd(4));
}

// Advertisements are off unless asked for, in a player's run and in a developer's (--debug)
// alike: a reward comes at once, with no network to wait on.
TEST(PluginManagerDefaults, RewardsComeWithoutAdvertisementsWithDebugOrWithout) {
  for (const bool debug : {false, true}) {
    test::ServicesGame services("", debug);
    services.IntoTheGame();
    EXPECT_EQ(services.plugins().isDebug(), debug);
    EXPECT_FALSE(services.plugins().isShowAds()) << debug;
    EXPECT_EQ(PublisherKit::Instance()->mode(), AdsMode::Off) << debug;
    EXPECT_TRUE(services.plugins().RewardedAdIsReady()) << debug;
    int granted = 0;
    // A grant adds 1 and a refusal takes 1 away, so no call leaves 0, a single refusal gives -1
    // and two grants give 2; 1 stands for one grant.
    services.plugins().ShowRewardsAd([&](bool yes) { granted += yes ? 1 : -1; });
    EXPECT_EQ(granted, 1) << debug;
    EXPECT_EQ(services.game.world().FindObjectOfType<AdCard>(), nullptr);
    // Starts with a text in it, so that finding it empty afterwards proves the callback ran and
    // passed on no id.
    std::optional<std::string> idfa = "unset";
    services.plugins().RequestIDFA([&](const std::optional<std::string>& id) { idfa = id; });
    EXPECT_FALSE(idfa.has_value());
    EXPECT_FALSE(services.plugins().HaveBanner());
    AnalyticsLog::Current().Close();
  }
}

}  // namespace
}  // namespace cacao
