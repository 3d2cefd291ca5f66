/*
 * Exercises the robot selection screen with small made-up robot lists: the three-model carousel,
 * the status of the shown robot, buying with coins or videos, and handing the choice to the game.
 * Opened builds the screen and runs the frame in which it reads the stored choice; the tests then
 * press its buttons and compare panels, preferences and model names. The browsed robot,
 * tempPlayerIndex, is separate from the published static selectedPlayerIndex, which SelectPlayer
 * updates. The last test covers the store robot, which takes its material from that same static.
 */
#include "game/menus/player_selection.h"
#include "engine/render/renderer.h"
#include "game/common/wallet.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class SelectionTest : public HubWorld {
 protected:
  // A selection screen over `robots` templates named "Robot0".., priced 100 × index, with two
  // bars and two printed numbers each. Start runs on the next frame.
  PlayerSelection& Screen(int robots) {
    SceneObject& o = Hidden("Selection");
    sel = o.AddComponent<PlayerSelection>();
    carousel = &world.CreateObject("Carousel");
    sel->SpawnPositionParent = carousel;
    // Each list gets one entry per robot and the numbers follow from the index, so a test can tell
    // whose data is on screen. Robot 2 costs 200, has bar targets 0.3 and 0.8, and prints 122 and
    // 5.
    for (int i = 0; i < robots; ++i) {
      sel->carPrefabs.push_back(&world.CreateTemplate("Robot" + std::to_string(i)));
      sel->playerPrices.push_back(100 * i);
      sel->carSpecs.push_back({{0.1f * (i + 1), 1.0f - 0.1f * i}});
      sel->newCarSpecs.push_back({{120.0f + i, 2.5f * i}});
      // The thumbnail stays hidden until its index and images are set, because it works out its
      // lock when it wakes up.
      SceneObject& thumb = Hidden("Thumb" + std::to_string(i));
      auto* badge = thumb.AddComponent<scrollCarSelection>();
      badge->index = i;
      badge->lockedImages = {&world.CreateObject("Shade", &thumb),
                             &world.CreateObject("Lock", &thumb)};
      thumb.SetActive(true);
      sel->scrollCarSelections.push_back(badge);
    }
    sel->playerCoins = NewText("Coins");
    // The empty slot checks that the screen copes with a null entry among the buy buttons.
    sel->buyButton = {Panel("Buy"), nullptr, Panel("Video")};
    sel->selectBtn = Panel("Select");
    sel->playerPriceBG = Panel("PriceBG");
    sel->playerPriceText = NewText("Price");
    sel->videoNotAvailablePanel = Panel("NoVideo");
    sel->buycoinsPanel = Panel("BuyCoins");
    sel->coinsSuccesPanel = Panel("CoinsSuccess");
    sel->specs = {world.CreateObject("Bar0").AddComponent<Image>(),
                  world.CreateObject("Bar1").AddComponent<Image>()};
    sel->Values = {NewText("Value0"), NewText("Value1")};
    sel->FakeLoading = Panel("PlayLoading");
    sel->WatchvideoAdforcar = Panel("WatchVideoForCar", true);
    sel->yougotRewardCar = Panel("RobotWon");
    o.SetActive(true);
    return *sel;
  }
  PlayerSelection& Opened(int robots) {
    Screen(robots);
    Frames(1);
    return *sel;
  }
  // The carousel's models by template name: previous, shown, next. Shown ones are marked '*'.
  std::string Models() {
    // A missing model reads as "-", so a gap in the carousel shows up in the compared string
    // instead of crashing the test.
    auto name = [](const Ref<SceneObject>& m) {
      if (!m) return std::string("-");
      return m->Name() + (m->ActiveSelf() ? "*" : "");
    };
    return name(sel->PrevSpawnedVehicle) + " " + name(sel->CurrentSpawnedVehicle) + " " +
           name(sel->NextSpawnedVehicle);
  }
  // Counts the children of the carousel, not the three references, so a model left behind after a
  // switch is noticed. It advances the world by one frame.
  int LiveModels() {
    Frames(1);  // destroyed models go at the end of the frame
    return carousel->ChildCount();
  }
  bool Locked(int i) { return sel->scrollCarSelections[i]->lockedImages[0]->ActiveSelf(); }

  PlayerSelection* sel = nullptr;
  SceneObject* carousel = nullptr;
};

TEST_F(SelectionTest, FirstFrameOwnsRobotZeroAndOpensOnTheStoredChoice) {
  PlayerSelection& s = Opened(4);
  EXPECT_EQ(Prefs().GetInt("Player0"), 1);
  EXPECT_TRUE(Prefs().HasKey("selectedPlayerIndex"));
  EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 0);
  // With four robots the one before robot 0 is robot 3, so the carousel is already wrapped when it
  // opens.
  EXPECT_EQ(Models(), "Robot3 Robot0* Robot1");
  EXPECT_TRUE(s.selectBtn->ActiveSelf());
  EXPECT_FALSE(Locked(0));
  EXPECT_TRUE(Locked(2)) << "a thumbnail locks itself while its robot is locked";

  struct Row {
    int stored;
    const char* models;
    bool logged;
  };
  // A stored 7 is outside four robots: the screen logs it and shows robot 0, yet the published
  // index stays 7 until the player chooses.
  for (Row row : {Row{2, "Robot1 Robot2* Robot3", false}, Row{7, "Robot3 Robot0* Robot1", true}}) {
    SCOPED_TRACE(row.stored);
    ResetStatics();
    Prefs().SetInt("selectedPlayerIndex", row.stored);
    // Has to exist before the screen opens, since the message is logged during that first frame.
    LogCapture log;
    Opened(4);
    EXPECT_EQ(Models(), row.models);
    EXPECT_EQ(log.Contains("Invalid car index"), row.logged);
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, row.stored);
  }
}

TEST_F(SelectionTest, CarouselWrapsRoundBothWays) {
  struct Row {
    int robots;
    int shown;
    bool forward;
    const char* models;
    int after;
  };
  // From 3 of 4, one step forward gives 0 with 3 before it and 1 after it. From 0, one step back
  // gives 3 rather than -1. With one or two robots the same robot fills several slots.
  const Row rows[] = {
      {4, 3, true, "Robot3 Robot0* Robot1", 0},  {4, 0, false, "Robot2 Robot3* Robot0", 3},
      {4, 1, true, "Robot1 Robot2* Robot3", 2},  {1, 0, true, "Robot0 Robot0* Robot0", 0},
      {1, 0, false, "Robot0 Robot0* Robot0", 0}, {2, 1, true, "Robot1 Robot0* Robot1", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.robots) + " robots from " + std::to_string(row.shown));
    ResetStatics();
    Prefs().DeleteAll();
    Prefs().SetInt("selectedPlayerIndex", row.shown);
    PlayerSelection& s = Opened(row.robots);
    if (row.forward) {
      s.NextPlayer();
    } else {
      s.PrevPlayer();
    }
    EXPECT_EQ(s.tempPlayerIndex, row.after);
    EXPECT_EQ(Models(), row.models);
    // Even a single robot is spawned three times, one model per slot.
    EXPECT_EQ(LiveModels(), 3);
  }
}

TEST_F(SelectionTest, TheCarouselNeverHoldsMoreThanThreeModels) {
  PlayerSelection& s = Opened(5);
  // Seven steps forward over five robots end on 2, and three steps back from there pass 0 and end
  // on 4. The two calls after that load robot 4 again, which must replace the models and not add
  // to them.
  for (int i = 0; i < 7; ++i) s.NextPlayer();
  for (int i = 0; i < 3; ++i) s.PrevPlayer();
  s.SelectingPlayer(4);
  s.LoadCar(4);
  EXPECT_EQ(Models(), "Robot3 Robot4* Robot0");
  EXPECT_EQ(LiveModels(), 3);
}

TEST_F(SelectionTest, IndicesOutsideTheListAreLoggedAndIgnored) {
  PlayerSelection& s = Opened(4);
  // Moving to robot 1 first shows that a bad index leaves the screen alone; from robot 0, a
  // fallback to 0 would go unnoticed.
  s.NextPlayer();
  // For four robots, 4 is the first index past the end.
  for (int bad : {-1, 4, 99}) {
    SCOPED_TRACE(bad);
    LogCapture log;
    s.SelectingPlayer(bad);
    s.LoadCar(bad);
    // One message from each of the two calls.
    EXPECT_EQ(log.Count("Invalid car index"), 2);
    EXPECT_EQ(s.tempPlayerIndex, 1);
    EXPECT_EQ(Models(), "Robot0 Robot1* Robot2");
  }
  s.SelectingPlayer(3);
  EXPECT_EQ(s.tempPlayerIndex, 3);
  EXPECT_EQ(Models(), "Robot2 Robot3* Robot0");
}

TEST_F(SelectionTest, StatusShowsPriceNumbersAndLockOfTheShownRobot) {
  PlayerSelection& s = Opened(4);
  s.NextPlayer();
  s.NextPlayer();
  // Robot 2 prints 120 + 2 and 2.5 × 2, and the whole number 5 appears without decimals.
  EXPECT_EQ(s.Values[0]->text, "122");
  EXPECT_EQ(s.Values[1]->text, "5");
  EXPECT_EQ(s.playerPriceText->text, "200");
  EXPECT_TRUE(s.playerPriceBG->ActiveSelf());
  EXPECT_TRUE(s.buyButton[0]->ActiveSelf());
  EXPECT_TRUE(s.buyButton[2]->ActiveSelf());
  EXPECT_FALSE(s.selectBtn->ActiveSelf());
  EXPECT_TRUE(Locked(2));
}

TEST_F(SelectionTest, BarsMoveAtFillSpeedAndStopNearTheirTargets) {
  PlayerSelection& s = Opened(2);  // robot 0: targets 0.1 and 1.0
  // The bars are moved away from their targets by hand, one above and one below, so both
  // directions are covered.
  s.specs[0]->fillAmount = 0.9f;
  s.specs[1]->fillAmount = 0.0f;
  s.fillSpeed = 0.5f;
  Seconds(1);
  // At 0.5 a second, one second takes the first bar from 0.9 to 0.4 and the second from 0 to 0.5.
  // The tolerance allows for a frame or two, each worth about 0.008.
  EXPECT_NEAR(s.specs[0]->fillAmount, 0.4f, 0.02f);
  EXPECT_NEAR(s.specs[1]->fillAmount, 0.5f, 0.02f);
  EXPECT_TRUE(s.fillbars);
  // After 2.2 seconds both have had time to arrive: the first needs 0.8 / 0.5 = 1.6 seconds and
  // the second needs 2.
  Seconds(1.2);
  EXPECT_FLOAT_EQ(s.specs[0]->fillAmount, 0.1f) << "a bar that gets there lands exactly";
  // The last bar may rest up to kBarsArrived short, because filling ends once every bar is that
  // close.
  EXPECT_NEAR(s.specs[1]->fillAmount, 1.0f, PlayerSelection::kBarsArrived);
  EXPECT_FALSE(s.fillbars) << "all bars within 0.01: they stop where they are";
  float resting = s.specs[1]->fillAmount;
  Frames(5);
  EXPECT_EQ(s.specs[1]->fillAmount, resting);
}

TEST_F(SelectionTest, BuyingWithCoins) {
  struct Row {
    int wallet;
    bool bought;
    int left;
  };
  // Robot 3 costs 300.
  for (Row row : {Row{300, true, 0}, Row{299, false, 299}, Row{1000, true, 700}}) {
    SCOPED_TRACE(row.wallet);
    ResetStatics();
    Prefs().DeleteAll();
    Prefs().SetInt("CashEarned", row.wallet);
    PlayerSelection& s = Opened(4);
    s.SelectingPlayer(3);
    s.BuyCustom();
    EXPECT_EQ(IsPlayerUnlocked(Prefs(), 3), row.bought);
    EXPECT_EQ(Prefs().GetInt("CashEarned"), row.left);
    EXPECT_EQ(s.buycoinsPanel->ActiveSelf(), !row.bought);
    EXPECT_EQ(s.selectBtn->ActiveSelf(), row.bought);
    EXPECT_EQ(s.playerCoins->text, std::to_string(row.left));
    EXPECT_EQ(Locked(3), !row.bought);
    // The row with 1000 is the telling one: the 700 left would pay for the robot again. In the 299
    // row the second try is simply refused again.
    s.BuyCustom();
    EXPECT_EQ(Prefs().GetInt("CashEarned"), row.left) << "an owned robot is never paid twice";
  }
}

TEST_F(SelectionTest, CoinsForAVideo) {
  // The same screen is used without a video first and with one afterwards, so the failed try must
  // not block the later one.
  InstallAds().videoReady = false;
  PlayerSelection& s = Opened(2);
  s.buycoinsPanel->SetActive(true);
  s.watchvideotoGet500Coins();
  EXPECT_FALSE(s.buycoinsPanel->ActiveSelf());
  EXPECT_TRUE(s.videoNotAvailablePanel->ActiveSelf());
  EXPECT_EQ(ads->Count("ShowRewardedAD"), 0);

  ads->videoReady = true;
  s.buycoinsPanel->SetActive(true);
  s.watchvideotoGet500Coins();
  EXPECT_EQ(ReadCash(Prefs()), 0) << "not before the reward";
  ads->EarnReward();
  EXPECT_EQ(ReadCash(Prefs()), 500);
  EXPECT_EQ(s.playerCoins->text, "500");
  EXPECT_TRUE(s.coinsSuccesPanel->ActiveSelf());
  EXPECT_FALSE(s.buycoinsPanel->ActiveSelf());
}

TEST_F(SelectionTest, RobotForAVideoOrAfterAnInterstitial) {
  struct Row {
    bool ads;
    bool videoReady;
    bool unlockedAtOnce;
    int interstitials;
  };
  // With an ad service but no video, the robot is given at once along with an interstitial. With a
  // video it waits for the reward, and with no ad service it stays locked.
  const Row rows[] = {{true, false, true, 1}, {true, true, false, 0}, {false, false, false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.ads) + std::to_string(row.videoReady));
    ResetStatics();
    Prefs().DeleteAll();
    if (row.ads) InstallAds().videoReady = row.videoReady;
    PlayerSelection& s = Opened(4);
    s.SelectingPlayer(2);
    s.ShowrewardedAdtoBuycar();
    EXPECT_EQ(IsPlayerUnlocked(Prefs(), 2), row.unlockedAtOnce);
    // This row installed no service, so the fixture's ads pointer still refers to the previous
    // row's.
    if (!row.ads) continue;
    EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), row.interstitials);
    ads->EarnReward();
    EXPECT_TRUE(IsPlayerUnlocked(Prefs(), 2));
    EXPECT_TRUE(s.yougotRewardCar->ActiveSelf());
    EXPECT_FALSE(s.WatchvideoAdforcar->ActiveSelf());
    EXPECT_TRUE(s.selectBtn->ActiveSelf());
  }
}

TEST_F(SelectionTest, ChoosingPublishesTheRobotAndStartsTheLoadingScreen) {
  InstallAds();
  SceneObject& m = Hidden("Menu");
  auto* menu = m.AddComponent<MainMenuManager>();
  menu->MainMenuPanel = Panel("MenuPanel");
  m.SetActive(true);
  PlayerSelection& s = Opened(4);
  // These are the objects the menu shows and hides as the selection; they can be listed only once
  // the screen and its carousel exist.
  menu->CarSelectionObjs = {&s.Object(), carousel};
  s.SelectingPlayer(2);
  s.SelectPlayer();
  // The choice goes to the static for the running game and to the preferences for the next run.
  EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 2);
  EXPECT_EQ(Prefs().GetInt("selectedPlayerIndex"), 2);
  EXPECT_FALSE(s.Object().ActiveSelf());
  EXPECT_FALSE(carousel->ActiveSelf());
  EXPECT_TRUE(s.FakeLoading->ActiveSelf());
  EXPECT_EQ(ads->Count("ShowRectBanner"), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);

  s.BackOfModeSelection();
  EXPECT_TRUE(s.Object().ActiveSelf());
  s.BackToMainMenu();
  EXPECT_FALSE(s.Object().ActiveSelf());
  EXPECT_TRUE(menu->MainMenuPanel->ActiveSelf());
}

TEST_F(SelectionTest, StoreRobotWearsTheChosenRobotsMaterial) {
  // Set before the robot wakes up, because it picks its material at that moment, without waiting
  // for a frame.
  PlayerSelection::selectedPlayerIndex = 1;
  SceneObject& o = Hidden("StoreRobot");
  auto* robot = o.AddComponent<StoreRobotHandler>();
  robot->body = o.AddComponent<Renderer>();
  robot->mat = {"steel", "neon"};
  o.SetActive(true);
  EXPECT_EQ(robot->body->Material(), "neon");
  robot->ChangeMaterial(0);
  EXPECT_EQ(robot->body->Material(), "steel");
  // Only two materials exist, so index 5 is ignored and the last valid one stays on.
  robot->ChangeMaterial(5);
  EXPECT_EQ(robot->body->Material(), "steel");
}

}  // namespace
}  // namespace sc::game::testing
