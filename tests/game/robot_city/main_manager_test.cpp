// MainManager: the end of a level (progress, rewards, analytics), failure while paused, the
// switch between bodies, and a scene without an ad service.
#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/weapon_launcher/weapon_system.h"
#include "tests/game/robot_city/main_manager_world.h"

namespace sc::game::testing {
namespace {

// These tests play the end of a level, the opening, a pause, a failure and the change between
// robot and car on one MainManager, and read the results from its panels, the stored preferences
// and the recorded ad calls. Preferences and the static level number are set before Manager() is
// called, since it wakes the manager at once. Start only runs on the next frame, which leaves room
// to move objects first. From then on time passes through Seconds() or single steps, and most
// checks sit just before or just after a delay runs out.
struct CompletionCase {
  const char* name;
  int storedBefore;  // "LevelsCompleted"
  int level;
  int storedAfter;
  int nextLevel;
  int coins;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class CompletionTable : public MainManagerWorld,
                        public ::testing::WithParamInterface<CompletionCase> {};

// Progress, cash and diamonds start from known values, so the test sees what is added: the 4
// diamonds become 14, and the cash grows by the case's coins. A read falls back to -1, so a key
// that was never written cannot pass for a real total.
TEST_P(CompletionTable, PaysStoresProgressAndReportsTheCompletedLevel) {
  const CompletionCase& c = GetParam();
  InstallAds();
  Prefs().SetInt("LevelsCompleted", c.storedBefore);
  Prefs().SetInt("CashEarned", 100);
  Prefs().SetInt("DiamondsEarned", 4);
  MainMenuManager::LevelNum = c.level;
  MainManager& m = Manager();
  Seconds(0.1);

  m.LevelCompletedCustom(2);
  EXPECT_FALSE(m.levelFlow.CompletedPanel->ActiveSelf()) << "the panel waits 2 s of game time";
  Seconds(2);

  EXPECT_TRUE(m.levelFlow.CompletedPanel->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("LevelsCompleted", -1), c.storedAfter);
  EXPECT_EQ(MainMenuManager::LevelNum, c.nextLevel);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 100 + c.coins);
  EXPECT_EQ(m.levelFlow.rewardText->text, std::to_string(c.coins));
  EXPECT_EQ(Prefs().GetInt("DiamondsEarned", -1), 14);
  EXPECT_EQ(m.levelFlow.diamondEarnedText->text, "14");
  // The event carries the level that was played, although LevelNum may already point to the next
  // one.
  EXPECT_EQ(ads->Count("LogEvent Level_" + std::to_string(c.level) + "_Completed"), 1);
  EXPECT_FALSE(pkg::IsShootingEnabled(world));
}

// Progress moves only when the level is the one after the stored count: level 1 on a count of 0
// stores 1, while level 3 on a count of 5 changes neither the count nor LevelNum. Level 5 is the
// exception that stores 6 and leads to 7, and levels 7 and 8 go back to 2. Coins are paid on
// replays too. The lambda's names become part of the test names, so they have to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Levels, CompletionTable,
    ::testing::Values(CompletionCase{"FirstLevel", 0, 1, 1, 2, 1000},
                      CompletionCase{"EscortLevelPaysDouble", 2, 3, 3, 4, 2000},
                      CompletionCase{"FiveSkipsSix", 4, 5, 6, 7, 2000},
                      CompletionCase{"SixPaysDouble", 5, 6, 6, 7, 2000},
                      CompletionCase{"SevenStartsAgainAtTwo", 6, 7, 2, 2, 1000},
                      CompletionCase{"EightStartsAgainAtTwo", 7, 8, 2, 2, 2000},
                      CompletionCase{"ReplayBelowProgressChangesNothing", 5, 3, 5, 3, 2000},
                      CompletionCase{"ReplayOfFourBelowProgress", 6, 4, 6, 4, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainManagerWorld, OpeningLogsTheStartParksTheDisplayCarAndShowsTheHudAfterFiveSeconds) {
  InstallAds();
  MainMenuManager::LevelNum = 3;
  Prefs().SetInt("CashEarned", 750);
  MainManager& m = Manager();
  // These changes fall between the manager's waking and its start on the first step, so the
  // opening already works with them.
  m.bodies.tpsPlayer->SetPosition({5, 0, 5});
  m.firstTimePlayerSpawnPosition->SetPosition({1, 0, 2});
  m.bodies.defaultCarsTransform[0]->SetLocalScale({2, 2, 2});
  world.Step(kStep);
  // The whole list is compared, so the order counts and an extra ad call would fail the test.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"LogEvent Level_3_Started", "ShowBannerAdLeft",
                                                  "ShowBannerAdRight"}));
  EXPECT_EQ(m.coinsText->text, "750");
  EXPECT_TRUE(m.bodies.fadePanel->ActiveSelf());

  Seconds(1);
  ASSERT_TRUE(m.bodies.spawnedDefaultCar);
  EXPECT_EQ(m.bodies.spawnedDefaultCar->LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(m.bodies.tpsPlayer->Position(), (Vec3{1, 0, 2}));
  // The clock stands at 0.02 + 1 + 3.9 = 4.92 s here, just short of the five seconds, and at 5.12
  // s after the next wait.
  Seconds(3.9);
  EXPECT_FALSE(m.bodies.tpsPlayerCanvas->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(m.bodies.tpsPlayerCanvas->ActiveSelf());
  EXPECT_EQ(m.bodies.currentState, 0);
}

TEST_F(MainManagerWorld, ACarTakenBeforeTheOpeningEndsKeepsTheCarHud) {
  MainManager& m = Manager();
  Seconds(2);
  m.TransformToCar(false);
  // The wait ends at 6 s, past the moment when the opening would show the robot's HUD.
  Seconds(4);
  EXPECT_TRUE(m.bodies.carCanvas->ActiveSelf());
  EXPECT_FALSE(m.bodies.tpsPlayerCanvas->ActiveSelf());
}

TEST_F(MainManagerWorld, ASecondCompletionInTheSameLevelOnlyStopsShooting) {
  InstallAds();
  MainMenuManager::LevelNum = 2;
  MainManager& m = Manager();
  Seconds(0.1);
  m.LevelCompletedCustom(2);
  Seconds(2);
  m.levelFlow.okButtonNewLevelComplete();
  EXPECT_TRUE(pkg::IsShootingEnabled(world));
  // The cash is noted after the first reward has been paid, so a second payment would show as a
  // difference.
  const int cash = Prefs().GetInt("CashEarned", -1);

  m.LevelCompletedCustom(2);
  // Three seconds outlast the 2 s that the panel waits, so a panel that was merely late would be
  // caught here.
  Seconds(3);
  EXPECT_FALSE(pkg::IsShootingEnabled(world));
  EXPECT_FALSE(m.levelFlow.CompletedPanel->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), cash);
  EXPECT_EQ(MainMenuManager::LevelNum, 3);
  EXPECT_TRUE(m.missionOffer.startMissionTime) << "the next offer still counts down";
  // The offer's countdown has run for the same 3 s, so that much is gone from kNextOfferDelay. The
  // tolerance covers about two frames.
  EXPECT_NEAR(m.missionOffer.missionShowTime, MissionOffer::kNextOfferDelay - 3, 0.05f);
}

TEST_F(MainManagerWorld, KillsScoreUntilTheTargetCompletesTheLevel) {
  MainMenuManager::LevelNum = 2;
  MainManager& m = Manager();
  // The target is looked up by level number, so entry 2 belongs to the level being played.
  m.levelFlow.pointsToScore[2] = 200;
  Seconds(0.1);
  m.EnemyKilled(100);
  EXPECT_EQ(m.scoreText->text, "100 / 200");
  EXPECT_FALSE(m.levelFlow.isCompleted);
  // The kills add up to 300, but the text stops at the target of 200 while the earned coins keep
  // the full sum.
  m.EnemyKilled(200);
  EXPECT_EQ(m.scoreText->text, "200 / 200");
  EXPECT_EQ(m.levelFlow.currentLevelAchieveCoins, 300);
  EXPECT_TRUE(m.levelFlow.isCompleted);
}

TEST_F(MainManagerWorld, FailureWhilePausedShowsThePanelAtOnceAndTheRestInRealTime) {
  InstallAds();
  MainMenuManager::LevelNum = 4;
  MainManager& m = Manager();
  // The manager holds no reference to this object in the test; it is reached by its name, so the
  // name has to match exactly.
  SceneObject& audio = world.CreateObject("All Audio Sources");
  Seconds(0.1);
  m.Pause();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0);
  EXPECT_FALSE(audio.ActiveSelf());

  m.LevelFailed();
  EXPECT_TRUE(m.levelFlow.failedPanel->ActiveSelf());
  EXPECT_EQ(ads->Count("LogEvent Level_4_Failed"), 0);
  m.LevelFailedCustom(0.5f);  // a second cause of failure in the same level
  // Game time stands still, so only real time can end this wait. The timer is still shown at 1.9 s
  // and gone at 2.1 s, and the failure is logged once although two causes were reported.
  Seconds(1.9);
  EXPECT_TRUE(m.levelFlow.TimerOBJ->ActiveSelf());
  Seconds(0.2);
  EXPECT_FALSE(m.levelFlow.TimerOBJ->ActiveSelf());
  EXPECT_FALSE(m.levelFlow.sideMissionObjHolder->ActiveSelf());
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0);
  EXPECT_EQ(ads->Count("LogEvent Level_4_Failed"), 1);
}

TEST_F(MainManagerWorld, SpeedTextShowsThePlayerCarInWholeKmhWithoutASpace) {
  auto* cars = world.CreateObject("Cars").AddComponent<pkg::CarSceneManager>();
  auto* car = world.CreateObject("PlayerCar").AddComponent<pkg::CarController>();
  car->canControl = false;
  MainManager& m = Manager();
  m.vehicleSpeedText = NewText("Speed");
  world.Step(kStep);
  EXPECT_EQ(m.vehicleSpeedText->text, "") << "no player vehicle yet";
  cars->SetActivePlayerVehicle(car);
  // The speed is set in m/s: 99.9 / 3.6 = 27.75. The text shows 100, so the value is rounded;
  // cutting off the fraction would give 99.
  car->SetForwardSpeed(99.9f / 3.6f);
  world.Step(kStep);
  EXPECT_EQ(m.vehicleSpeedText->text, "100km/h");
  m.vehicleSpeedText->Object().SetActive(false);
  car->SetForwardSpeed(0);
  world.Step(kStep);
  EXPECT_EQ(m.vehicleSpeedText->text, "100km/h") << "a hidden text is left alone";
}

TEST_F(MainManagerWorld, RobotButtonOnFootOnlyShowsTheInterstitial) {
  InstallAds();
  MainManager& m = Manager();
  Seconds(0.1);
  const Vec3 robotAt = m.bodies.tpsPlayer->Position();
  // The robot is already on foot, so the only effect left is the ad that the argument asks for.
  // State, visibility and position must stay as they were.
  m.showTpsFromCar(true);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  EXPECT_EQ(m.bodies.currentState, 0);
  EXPECT_TRUE(m.bodies.tpsPlayer->ActiveSelf());
  EXPECT_EQ(m.bodies.tpsPlayer->Position(), robotAt);
}

TEST_F(MainManagerWorld, TheCarIsSpawnedOnceAndReusedAboveTheRobot) {
  MainManager& m = Manager();
  Seconds(0.1);
  m.bodies.tpsPlayer->SetPosition({10, 0, 5});
  m.TransformToCar(false);
  ASSERT_TRUE(m.bodies.spawnedMainCar);
  SceneObject* car = m.bodies.spawnedMainCar.Get();
  EXPECT_EQ(m.bodies.currentState, 1);
  // The car appears 1 m above the robot's position, which turns (10, 0, 5) into (10, 1, 5).
  EXPECT_EQ(car->Position(), (Vec3{10, 1, 5}));
  EXPECT_FALSE(m.bodies.tpsPlayer->ActiveSelf());
  EXPECT_TRUE(m.bodies.carCanvas->ActiveSelf());

  m.showTpsFromCar(false);
  EXPECT_EQ(m.bodies.currentState, 0);
  EXPECT_TRUE(m.bodies.tpsPlayer->ActiveSelf());
  // The leave point lies 2 m to the car's left in its own space, so the robot comes out at x = 10
  // - 2 = 8 and at the car's height.
  EXPECT_EQ(m.bodies.tpsPlayer->Position(), (Vec3{8, 1, 5}))
      << "beside the car, at its leave point";
  EXPECT_TRUE(
      car->GetComponent<VehicleLeavespawnPoint>()->VehicleColliderforAgainSitting->ActiveSelf());

  m.bodies.tpsPlayer->SetPosition({30, 0, -4});
  m.TransformToCar(false);
  Seconds(0.1);
  // The same pointer proves that the second change moves the existing car and does not spawn
  // another.
  EXPECT_EQ(m.bodies.spawnedMainCar.Get(), car);
  EXPECT_EQ(car->Position(), (Vec3{30, 1, -4}));
}

TEST_F(MainManagerWorld, WithoutAnAdServicePauseRestartHomeAndLevelEndsStillWork) {
  MainMenuManager::LevelNum = 2;
  MainManager& m = Manager();
  Seconds(0.1);
  m.Pause();
  EXPECT_TRUE(m.pausePanel->ActiveSelf());
  m.Resume();
  EXPECT_FALSE(m.pausePanel->ActiveSelf());
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);

  m.LevelCompletedCustom(2);
  Seconds(2);
  EXPECT_TRUE(m.levelFlow.CompletedPanel->ActiveSelf());
  m.levelFlow.okButtonNewLevelComplete();
  m.LevelFailed();
  Seconds(2.1);
  // The failure has stopped time, so the first pass of the loop below also shows that leaving the
  // level sets it running again.
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0);

  for (auto [leave, scene] : {std::pair{&MainManager::Restart, "GamePlayNew"},
                              std::pair{&MainManager::Home, "MAINMENU"}}) {
    SCOPED_TRACE(scene);
    // The loading screen is hidden before each pass, so the second cannot succeed on what the
    // first one showed.
    m.loading->SetActive(false);
    (m.*leave)();
    EXPECT_TRUE(m.loading->ActiveSelf());
    EXPECT_EQ(m.loading->GetComponent<FakeLoading>()->sceneName, scene);
    EXPECT_FALSE(m.loading->GetComponent<FakeLoading>()->ScreenOrScene);
    EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  }
}

}  // namespace
}  // namespace sc::game::testing
