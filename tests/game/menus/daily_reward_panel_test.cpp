/*
 * Checks the daily reward panel against a hub world in which the test controls both time and the
 * stored preferences. The fixture builds a panel with seven rewards, and each claim pays the
 * wallet kept under "CashEarned" at once, while the message text counts up over the following
 * second. Days pass by moving the clock, and the animations and delays by stepping the world.
 * Doubling pays the last claimed amount again, either directly or through the ad service, which is
 * installed only in the tests that need it.
 */
#include "game/menus/daily_reward_panel.h"
#include "game/common/wallet.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

constexpr int kAmounts[] = {100, 200, 300, 400, 500, 600, 5000};

class DailyRewardPanelTest : public HubWorld {
 protected:
  // Fills in the rewards, buttons and texts before the object is switched on, so the panel finds
  // them all in place when it becomes active. It also sets the fixture's panel pointer, so it has
  // to run before ClaimNextDay, which uses that pointer.
  DailyRewardPanel& Panel7() {
    SceneObject& o = Hidden("DailyReward");
    panel = o.AddComponent<DailyRewardPanel>();
    for (int i = 0; i < 7; ++i) {
      panel->rewards.push_back({kAmounts[i], "sprite" + std::to_string(i + 1), ""});
    }
    panel->claimButton = world.CreateObject("Claim", &o).AddComponent<Button>();
    panel->rewardPanel = &Hidden("RewardPanel", &o);
    panel->rewardImage =
        world.CreateObject("Prize", panel->rewardPanel.Get()).AddComponent<Image>();
    panel->rewardText = NewText("Message");
    panel->coinsText = NewText("Coins");
    panel->headerCoinstext = NewText("Header");
    panel->crossButton = Panel("Cross");
    panel->doubleButton = Panel("Double");
    panel->doubleConfirmation = Panel("DoubleDone");
    panel->doubleText = NewText("DoubleText");
    o.SetActive(true);
    return *panel;
  }
  // Claims the next day, a day after the last claim.
  void ClaimNextDay() {
    clock->Advance(24 * 3600);
    panel->ClaimPrize();
  }

  // Null until Panel7 has run. The object in the world holds the component, so the pointer must
  // not be used once that object is destroyed.
  DailyRewardPanel* panel = nullptr;
};

// The wallet starts at 1000, so day 1 leaves 1100, day 2 leaves 1300 and day 7 leaves 8100.
TEST_F(DailyRewardPanelTest, EachDayPaysItsAmountAndCountsItUp) {
  Prefs().SetInt("CashEarned", 1000);
  DailyRewardPanel& p = Panel7();
  int wallet = 1000;
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    if (day == 1) {
      p.ClaimPrize();
    } else {
      ClaimNextDay();
    }
    wallet += kAmounts[day - 1];
    EXPECT_EQ(Prefs().GetInt("CashEarned"), wallet);
    EXPECT_EQ(p.DoubleReward, kAmounts[day - 1]);
    EXPECT_EQ(p.coinsText->text, std::to_string(wallet));
    EXPECT_EQ(p.headerCoinstext->text, std::to_string(wallet));
    EXPECT_TRUE(p.rewardPanel->ActiveSelf());
    EXPECT_EQ(p.rewardImage->sprite, "sprite" + std::to_string(day));
    EXPECT_FALSE(p.claimButton->Object().ActiveSelf());
    // Checked on each day, so an unlock that comes before day 7 fails as well as one that is
    // missing.
    EXPECT_EQ(IsPlayerUnlocked(Prefs(), DailyRewardPanel::kDay7Robot), day == 7);
    // Half a second in, the text must be neither the starting zero nor the final amount. The exact
    // figure is left open, as it depends on how the frames fall.
    Seconds(0.5);
    const std::string halfway = p.rewardText->text;
    EXPECT_NE(halfway, DailyRewardPanel::RewardMessage(0));
    EXPECT_NE(halfway, DailyRewardPanel::RewardMessage(kAmounts[day - 1]));
    // Brings the total to 1.05 seconds, just past the end of the count.
    Seconds(0.55);
    EXPECT_EQ(p.rewardText->text, day == 7 ? DailyRewardPanel::Day7Message()
                                           : DailyRewardPanel::RewardMessage(kAmounts[day - 1]));
  }
  EXPECT_EQ(DailyRewardPanel::RewardMessage(500),
            "YOU ARE REWARDED \n<color=yellow>500 COINS</color>");
  EXPECT_EQ(DailyRewardPanel::Day7Message(),
            "YOU ARE REWARDED \n<color=yellow>GT CAR AND 5000 COINS</color>");
  // Unlike RewardMessage, this form has no space before the line break and ends with an
  // exclamation mark.
  EXPECT_EQ(DailyRewardPanel::PlainRewardMessage(500),
            "YOU ARE REWARDED\n<color=yellow>500 COINS</color>!");
}

TEST_F(DailyRewardPanelTest, CloseButtonComesThreeSecondsAfterTheClaim) {
  DailyRewardPanel& p = Panel7();
  p.ClaimPrize();
  EXPECT_FALSE(p.crossButton->ActiveSelf());
  Seconds(2.9);
  EXPECT_FALSE(p.crossButton->ActiveSelf());
  // 2.9 and 0.1 seconds add up to the full delay, so the button may come neither early nor late.
  Seconds(0.1);
  EXPECT_TRUE(p.crossButton->ActiveSelf());
}

TEST_F(DailyRewardPanelTest, DoubleCoinsPayOncePerClaimHoweverManyCallbacksWait) {
  InstallAds().videoReady = false;
  DailyRewardPanel& p = Panel7();
  p.ClaimPrize();
  p.RewardedVideoDailyReward();  // no video yet: the callback waits
  p.RewardedVideoDailyReward();
  ads->videoReady = true;
  p.RewardedVideoDailyReward();
  ads->EarnReward();
  // 100 from the claim and 100 from one doubling. If all three requests paid, the wallet would
  // hold 400.
  EXPECT_EQ(Prefs().GetInt("CashEarned"), 200);
  EXPECT_TRUE(p.doubleConfirmation->ActiveSelf());
  EXPECT_FALSE(p.doubleButton->ActiveSelf());
  EXPECT_EQ(p.doubleText->text, "Congratulations! You Got double coins\n200");
  EXPECT_EQ(p.coinsText->text, "200");

  ClaimNextDay();
  EXPECT_TRUE(p.doubleButton->ActiveSelf()) << "each claim opens a fresh reward panel";
  EXPECT_FALSE(p.doubleConfirmation->ActiveSelf());
  p.DoubleCoinsReward();
  // 200 from day one, 200 from the second day's claim and 200 from doubling it.
  EXPECT_EQ(Prefs().GetInt("CashEarned"), 200 + 200 + 200);
}

TEST_F(DailyRewardPanelTest, NoDoubleBeforeAClaimAndNoCrashAfterThePanelIsGone) {
  InstallAds();
  DailyRewardPanel& p = Panel7();
  // With nothing claimed there is nothing to double, and not even a zero may be written to the
  // wallet.
  p.DoubleCoinsReward();
  EXPECT_FALSE(Prefs().HasKey("CashEarned"));
  p.ClaimPrize();
  p.RewardedVideoDailyReward();
  world.Destroy(&p.Object());
  // Lets the destruction take effect before the ad reports its reward, so the late callback meets
  // a panel that is gone and the wallet stays at 100.
  Frames(1);
  ads->EarnReward();
  EXPECT_EQ(Prefs().GetInt("CashEarned"), 100);
}

TEST_F(DailyRewardPanelTest, BothCloseButtonsHideThePanelAndAskForAnInterstitial) {
  DailyRewardPanel& p = Panel7();
  p.Close();
  EXPECT_FALSE(p.Object().ActiveSelf()) << "without an ad service it still closes";
  InstallAds();
  p.Object().SetActive(true);
  p.ClaimPrize();
  p.Close();
  EXPECT_FALSE(p.Object().ActiveSelf());
  EXPECT_FALSE(p.rewardPanel->ActiveSelf());
  // The first Close ran before the ad service existed, so only the second one is counted.
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
}

TEST_F(DailyRewardPanelTest, AClaimRefreshesTheMenusWallet) {
  SceneObject& m = Hidden("Menu");
  auto* menu = m.AddComponent<MainMenuManager>();
  menu->cashTextMainMenu = NewText("MenuCoins");
  m.SetActive(true);
  Panel7().ClaimPrize();
  EXPECT_EQ(menu->cashTextMainMenu->text, "100");
}

}  // namespace
}  // namespace sc::game::testing
