/*
 * Drives a main menu built by hand and checks what it leaves in the preferences, the static level
 * number, its panels and the scripted ad service. Waking the menu and its first frame are separate
 * steps, so some tests look right after Menu() and others run a frame first. Video rewards go
 * through two stages: a button queues a callback in the ad service, and nothing is paid until
 * EarnReward runs it. Tests that loop over rows clear the preferences for each row, since these
 * outlive a menu.
 */
#include <climits>

#include "game/common/wallet.h"
#include "game/menus/main_menu_manager.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class MainMenuTest : public HubWorld {
 protected:
  // A menu with every panel and text, woken up (Awake ran; Start runs on the next frame).
  MainMenuManager& Menu() {
    SceneObject& o = Hidden("Menu");
    auto* m = o.AddComponent<MainMenuManager>();
    m->DailyRewardObj = Panel("DailyReward");
    m->MainMenuPanel = Panel("MenuPanel", true);
    // The empty middle slot makes the selection tests below cover a null entry as well.
    m->CarSelectionObjs = {Panel("Selection"), nullptr, Panel("Carousel")};
    m->loading = Panel("PlayLoading");
    m->cashTextMainMenu = NewText("MenuCoins");
    m->shopCashText = NewText("ShopCoins");
    // Panels that an offer has to close start shown; otherwise the checks that they are hidden
    // would pass without any work.
    m->watchCoinAdPanel = Panel("WatchCoinAd", true);
    m->successPanelCoins = Panel("CoinsSuccess");
    m->successCoinsText = NewText("CoinsSuccessText");
    m->failedPanel = Panel("Failed");
    m->watchadforcarPanel5 = Panel("Offer5", true);
    m->watchadforcarPanel6 = Panel("Offer6", true);
    m->watchadforcarPanel7 = Panel("Offer7", true);
    m->rewardpopforcarPanel = Panel("RobotWon");
    // Activation comes last because Awake runs here and has to find the fields above already set.
    o.SetActive(true);
    return *m;
  }
};

TEST_F(MainMenuTest, FreshInstallPlaysLevelOneAndShowsTheDailyRewardOnce) {
  struct Row {
    bool loadingScreenRan;  // a loading screen creates "CashEarned" with 0
    const char* wallet;
  };
  // A stored 0 is kept as a real balance, while a missing key brings the starting 500 coins.
  for (Row row : {Row{true, "0"}, Row{false, "500"}}) {
    SCOPED_TRACE(row.wallet);
    ResetStatics();
    Prefs().DeleteAll();
    if (row.loadingScreenRan) Prefs().SetInt("CashEarned", 0);
    InstallAds();
    MainMenuManager& first = Menu();
    Frames(1);
    EXPECT_EQ(MainMenuManager::LevelNum, 1);
    EXPECT_TRUE(Prefs().HasKey("LevelsCompleted"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("LevelsCompleted", -1), 0);
    EXPECT_TRUE(first.DailyRewardObj->ActiveSelf());
    EXPECT_EQ(Prefs().GetInt("firstopen", -1), 1);
    EXPECT_EQ(first.cashTextMainMenu->text, row.wallet);
    EXPECT_EQ(first.shopCashText->text, row.wallet);

    world.Destroy(&first.Object());
    // The destroyed menu goes at the end of this frame, and only then can the next one take over
    // the instance.
    Frames(1);
    MainMenuManager& second = Menu();
    EXPECT_EQ(MainMenuManager::instance.Get(), &second) << "a gone menu leaves the role free";
    EXPECT_FALSE(second.DailyRewardObj->ActiveSelf()) << "only the first visit";
  }
}

TEST_F(MainMenuTest, NextLevelComesFromTheCompletedLevels) {
  struct Row {
    int completed;  // -1: absent
    int levelNum;
  };
  // The level is completed plus one, with a missing key counted as 0: 5 gives 6. INT_MAX stays
  // INT_MAX because adding one would overflow.
  for (Row row : {Row{-1, 1}, Row{0, 1}, Row{5, 6}, Row{INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(row.completed);
    Prefs().DeleteAll();
    if (row.completed >= 0) Prefs().SetInt("LevelsCompleted", row.completed);
    // No frame follows, so the level number has to be set while the menu wakes up.
    Menu();
    EXPECT_EQ(MainMenuManager::LevelNum, row.levelNum);
  }
}

TEST_F(MainMenuTest, FirstFrameUnpausesShowsBannersAndSendsMainMenu) {
  InstallAds();
  world.Time().SetTimeScale(0);
  Menu();
  // The first frame has to do its work even though the time scale is still 0 when it begins.
  world.Step(kFrame);
  EXPECT_EQ(world.Time().TimeScale(), 1.0f);
  EXPECT_EQ(ads->Count("ShowBannerAdLeft"), 1);
  EXPECT_EQ(ads->Count("ShowBannerAdRight"), 1);
  EXPECT_EQ(ads->Count("LogEvent Main_Menu"), 1);
}

TEST_F(MainMenuTest, WithoutAnAdServiceNothingIsOfferedAndNothingCrashes) {
  Prefs().SetInt("firstopen", 0);
  MainMenuManager& menu = Menu();
  Frames(1);
  EXPECT_FALSE(menu.adsManager);
  EXPECT_FALSE(menu.DailyRewardObj->ActiveSelf());
  menu.WatchVideoAdCoins();
  EXPECT_TRUE(menu.failedPanel->ActiveSelf());
  EXPECT_FALSE(menu.watchCoinAdPanel->ActiveSelf());
  menu.watchvideoadtounlockcar6();
  EXPECT_FALSE(menu.watchadforcarPanel6->ActiveSelf());
  EXPECT_FALSE(IsPlayerUnlocked(Prefs(), 5));
  menu.showInstAd();
  menu.OnParachuteSelectionNextClick();
  EXPECT_TRUE(menu.loading->ActiveSelf());
}

TEST_F(MainMenuTest, TheThreeRobotOffersGrantRobotsFourFiveAndSix) {
  struct Row {
    void (MainMenuManager::*watch)();
    Ref<SceneObject> MainMenuManager::*offer;
    int robot;
  };
  // The handler names count robots from one and the stored indices from zero, so the handler
  // ending in 5 grants robot 4.
  const Row rows[] = {
      {&MainMenuManager::watchvideoadtounlockcar5, &MainMenuManager::watchadforcarPanel5, 4},
      {&MainMenuManager::watchvideoadtounlockcar6, &MainMenuManager::watchadforcarPanel6, 5},
      {&MainMenuManager::watchvideoadtounlockcar7, &MainMenuManager::watchadforcarPanel7, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.robot);
    Prefs().DeleteAll();
    InstallAds();
    MainMenuManager& menu = Menu();
    (menu.*row.watch)();
    EXPECT_FALSE(IsPlayerUnlocked(Prefs(), row.robot)) << "not before the reward";
    ads->EarnReward();
    // Going through all nine catches a grant to the wrong robot. Robot 0 is locked here too, as no
    // selection screen has run to give it away.
    for (int robot = 0; robot < 9; ++robot) {
      EXPECT_EQ(IsPlayerUnlocked(Prefs(), robot), robot == row.robot) << robot;
    }
    EXPECT_FALSE((menu.*row.offer)->ActiveSelf());
    EXPECT_TRUE(menu.rewardpopforcarPanel->ActiveSelf());
  }
}

TEST_F(MainMenuTest, OffersWithoutAVideoShowTheFailedPanelAndGiveNothing) {
  InstallAds().videoReady = false;
  MainMenuManager& menu = Menu();
  menu.watchvideoadtounlockcar5();
  menu.WatchVideoAdCoins();
  EXPECT_EQ(ads->Count("ShowRewardedAD"), 0);
  EXPECT_TRUE(menu.failedPanel->ActiveSelf());
  EXPECT_FALSE(menu.watchadforcarPanel5->ActiveSelf());
  EXPECT_FALSE(menu.watchCoinAdPanel->ActiveSelf());
  // Not even a 0 may be written for the robot, hence the check on the key itself.
  EXPECT_FALSE(Prefs().HasKey("Player4"));
  EXPECT_EQ(ReadCash(Prefs()), 0);
}

TEST_F(MainMenuTest, CoinsForAVideo) {
  InstallAds();
  Prefs().SetInt("CashEarned", 250);
  MainMenuManager& menu = Menu();
  menu.WatchVideoAdCoins();
  ads->EarnReward();
  EXPECT_EQ(Prefs().GetInt("CashEarned"), 750);
  EXPECT_EQ(menu.cashTextMainMenu->text, "750");
  EXPECT_EQ(menu.shopCashText->text, "750");
  EXPECT_TRUE(menu.successPanelCoins->ActiveSelf());
  EXPECT_EQ(menu.successCoinsText->text, "YOU HAVE BEEN AWARDED 500 COINS!");

  // Adding 500 here would overflow an int, so the sum is capped. The success handler is called
  // directly, without a video.
  Prefs().SetInt("CashEarned", INT_MAX - 100);
  menu.OnCoinsSuccess();
  EXPECT_EQ(Prefs().GetInt("CashEarned"), INT_MAX) << "a full wallet stays full";
}

TEST_F(MainMenuTest, ARewardArrivingAfterTheMenuIsGoneIsDropped) {
  InstallAds();
  MainMenuManager& menu = Menu();
  menu.WatchVideoAdCoins();
  menu.watchvideoadtounlockcar7();
  world.Destroy(&menu.Object());
  Frames(1);
  // Both callbacks outlive the menu that queued them, so they must notice that it is gone before
  // touching its panels or paying out.
  ads->EarnReward();
  EXPECT_FALSE(Prefs().HasKey("Player6"));
  EXPECT_EQ(ReadCash(Prefs()), 0);
}

TEST_F(MainMenuTest, ButtonsMoveBetweenTheMenuAndTheSelection) {
  InstallAds();
  MainMenuManager& menu = Menu();
  menu.openCarSelection();
  EXPECT_FALSE(menu.MainMenuPanel->ActiveSelf());
  EXPECT_TRUE(menu.CarSelectionObjs[0]->ActiveSelf());
  EXPECT_TRUE(menu.CarSelectionObjs[2]->ActiveSelf());
  menu.OnParachuteSelectionNextClick();
  menu.shopback();
  menu.showInstAd();
  EXPECT_TRUE(menu.loading->ActiveSelf());
  // Counted after all the calls above, so one interstitial too many or too few in any of them
  // changes the total.
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 3);
  menu.LogEvent("Level_3_Started");
  EXPECT_EQ(ads->Count("LogEvent Level_3_Started"), 1);
}

}  // namespace
}  // namespace sc::game::testing
