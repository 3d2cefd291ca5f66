// MainMenu in the gang-city play scene: pause, resume, home and restart through the loading
// screens, the "firstTime" mark, and the coin rewards.
#include "game/menus/gang_main_menu.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"
#include "game/common/preferences.h"
#include "game/menus/sounds_manager.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

// Sets up a sounds manager with an effects source only. The music source stays unset except in the
// test that adds one.
class GangPlayMenuTest : public HubWorld {
 protected:
  GangPlayMenuTest() {
    InstallAudioService(world);
    SceneObject& s = Hidden("SoundsManager");
    sounds = s.AddComponent<SoundsManager>();
    sounds->soundSource = world.CreateObject("Sound", &s).AddComponent<AudioSource>();
    sounds->soundSource->playOnAwake = false;
    sounds->soundBackScene = "back";
    sounds->soundNextScene = "next";
    s.SetActive(true);
  }
  // Both singletons are static and point into this test's world, so they are cleared before the
  // next test builds its own.
  ~GangPlayMenuTest() override {
    SoundsManager::instance = nullptr;
    MainMenu::instance = nullptr;
  }

  // Activates the menu once its panels are set, then runs one frame so its start-up work, such as
  // the "firstTime" mark, is done when the caller gets it.
  MainMenu& Menu() {
    SceneObject& o = Hidden("Menu");
    auto* m = o.AddComponent<MainMenu>();
    m->FakeHome = Panel("FakeHome");
    m->Fakegame = Panel("Fakegame");
    m->RewardedPanel = Panel("Reward");
    m->BonusRewardText = NewText("Bonus");
    o.SetActive(true);
    Frames(1);
    return *m;
  }

  SoundsManager* sounds = nullptr;
};

TEST_F(GangPlayMenuTest, PauseResumeHomeAndRestart) {
  MainMenu& m = Menu();
  EXPECT_EQ(MainMenu::instance.Get(), &m);
  EXPECT_EQ(Prefs().GetInt("firstTime"), 1);
  m.Pause();
  EXPECT_EQ(world.Time().TimeScale(), 0);
  EXPECT_EQ(sounds->soundSource->clip, "back");
  m.Resume();
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_EQ(sounds->soundSource->clip, "next");
  // Stops time again, because after Resume the scale is already 1 and the check on Home would
  // prove nothing. The same holds for the Pause before RestartGame.
  m.Pause();
  m.Home();
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_TRUE(m.FakeHome->ActiveSelf());
  m.Pause();
  m.RestartGame();
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_TRUE(m.Fakegame->ActiveSelf());
}

TEST_F(GangPlayMenuTest, TheWayHomeStopsTheMenuMusic) {
  SceneObject& music = world.CreateObject("Music", &sounds->Object());
  // The source and clip name have to be set before Menu runs, since the music must already be
  // playing when it returns.
  sounds->musicSource = music.AddComponent<AudioSource>();
  sounds->musicBGmm = "menu";
  MainMenu& m = Menu();
  // Without this, music that never started would pass the final check.
  ASSERT_TRUE(sounds->musicSource->IsPlaying());
  m.StopMenuMusic();
  EXPECT_FALSE(sounds->musicSource->IsPlaying());
}

TEST_F(GangPlayMenuTest, TheBonusPaysAtOnceAndCountsUpInThreeSeconds) {
  Preferences::Instance(Prefs())->Score(250);
  MainMenu& m = Menu();
  m.ShowReward();
  // The full 1000 is added to the stored 250 at once, and only the text is animated.
  EXPECT_EQ(Preferences::Instance(Prefs())->Score(), 1250);
  EXPECT_TRUE(m.RewardedPanel->ActiveSelf());
  Seconds(1.5);
  // Half of the three seconds gives half of 1000. The next step reaches 3.1 seconds, past the end,
  // where the closing message replaces the number.
  EXPECT_EQ(m.BonusRewardText->text, "500");
  Seconds(1.6);
  EXPECT_EQ(m.BonusRewardText->text, "You got 1000 Coins");
  m.RewardCoins();
  // RewardCoins adds a further 500 to the 1250.
  EXPECT_EQ(Preferences::Instance(Prefs())->Score(), 1750);
}

TEST_F(GangPlayMenuTest, TheVideoButtonWaitsASecondAndPaysOnlyForAWatchedVideo) {
  InstallAds();
  MainMenu& m = Menu();
  m.WatchRewardedVideo();
  EXPECT_EQ(sounds->soundSource->clip, "back");
  Seconds(0.9);
  EXPECT_EQ(ads->Count("ShowRewardedAD"), 0);
  // Reaches 1.1 seconds in total, so the one-second wait ends between the two checks.
  Seconds(0.2);
  EXPECT_EQ(ads->Count("ShowRewardedAD"), 1);
  // Showing the video pays nothing by itself; the 500 arrives only once the ad service reports the
  // reward.
  EXPECT_EQ(Preferences::Instance(Prefs())->Score(), 0);
  ads->EarnReward();
  EXPECT_EQ(Preferences::Instance(Prefs())->Score(), 500);
}

}  // namespace
}  // namespace sc::game::testing
