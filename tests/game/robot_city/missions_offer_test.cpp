// Mission offers and the mission start: the offer countdown, the offer panel's texts, and
// what accepting a mission spawns, resets and switches on.
#include "game/robot_city/mission_panels.h"
#include "tests/game/robot_city/missions_world.h"

namespace sc::game::testing {
namespace {

// Adds nothing to the mission scene; it gives these tests a suite name of their own.
class MissionOffer : public MissionWorld {};

TEST_F(MissionOffer, FirstOfferFollowsAtOnceWhenTheCountdownStartsFromZero) {
  MainManager& m = Missions();
  Seconds(0.1);
  EXPECT_FALSE(m.MissionPanel->ActiveSelf()) << "no offer before the countdown runs";

  // Zero is already due, so the first counted frame must open the panel. It must also clear
  // startMissionTime, or the countdown would go on behind the open offer.
  m.missionShowTime = 0;
  m.startMissionTime = true;
  Seconds(0.02);
  EXPECT_TRUE(m.MissionPanel->ActiveSelf());
  EXPECT_FALSE(m.startMissionTime);
}

// One way of closing a panel that has to start the wait for the next offer. A plain function
// pointer is enough because the lambdas in the table capture nothing.
struct NextOfferCase {
  const char* name;
  void (*close)(MainManager&);
};

void PrintTo(const NextOfferCase& c, std::ostream* os) { *os << c.name; }

class NextOfferTable : public MissionWorld, public ::testing::WithParamInterface<NextOfferCase> {};

TEST_P(NextOfferTable, NextOfferComesThirtySecondsLater) {
  MainManager& m = Missions();
  Seconds(0.1);
  GetParam().close(m);
  // denyMission() leaves the panel open, so it is hidden here for all rows; the check at the end
  // can then see nothing but the new offer.
  m.MissionPanel->SetActive(false);
  // 1499 frames, one short of 30 s. The two frames after the next check bring the total to 30.02
  // s.
  Seconds(29.98);
  EXPECT_FALSE(m.MissionPanel->ActiveSelf());
  Seconds(0.04);
  EXPECT_TRUE(m.MissionPanel->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Closes, NextOfferTable,
    ::testing::Values(
        NextOfferCase{"CompletionOk", [](MainManager& m) { m.okButtonNewLevelComplete(); }},
        NextOfferCase{"Decline", [](MainManager& m) { m.noMission(); }},
        NextOfferCase{"Deny", [](MainManager& m) { m.denyMission(); }},
        NextOfferCase{
            "VictoryNext",
            [](MainManager& m) {
              // The lambda cannot reach the fixture, so it gets the world through the manager.
              auto* victory =
                  m.GetWorld().CreateObject("Victory").AddComponent<VictoryScreenHandler>();
              victory->OnVictoryPanelNextBtnClick();
            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionOffer, DeclineHidesThePanelAndDenyLeavesIt) {
  InstallAds();
  MainManager& m = Missions();
  Seconds(0.1);
  m.MissionPanel->SetActive(true);
  // Time is stopped, as it may be behind an open offer, so that both methods have to set it
  // running again. It is stopped anew before noMission(), or that check would pass on the work of
  // denyMission().
  world.Time().SetTimeScale(0);
  m.denyMission();
  EXPECT_TRUE(m.MissionPanel->ActiveSelf());
  EXPECT_EQ(world.Time().TimeScale(), 1);
  world.Time().SetTimeScale(0);
  m.noMission();
  EXPECT_FALSE(m.MissionPanel->ActiveSelf());
  EXPECT_EQ(world.Time().TimeScale(), 1);
  // One interstitial for each of the two refusals.
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 2);
}

TEST_F(MissionOffer, OpeningPanelSetsUpperCaseTextsAndSwapsPanels) {
  MainMenuManager::LevelNum = 4;
  MainManager& m = Missions();
  auto* script = m.MissionPanel->AddComponent<missionpanelscript>();
  Ref<SceneObject> needed = Panel("Needed");
  Ref<SceneObject> inTheWay = Panel("InTheWay", true);
  // Despite its name, this list holds objects that opening the panel switches on. The empty
  // entries, last here and first in the other list, must be skipped without ending the loop.
  script->thingstoOFF = {needed, nullptr};
  script->OtherPanelstoOff = {nullptr, inTheWay};
  Seconds(0.1);

  m.showMissionPanel();
  EXPECT_TRUE(needed->ActiveSelf());
  EXPECT_FALSE(inTheWay->ActiveSelf());
  // The trailing space belongs to the expected text.
  EXPECT_EQ(m.MissionHeadingText->text, "NEW MISSION ");
  EXPECT_EQ(m.MissionDescriptionText->text, "DESCRIBE LEVEL 4");
  EXPECT_EQ(m.sideMissionObjHolderText->text, "HEADING 4");
}

// LevelNum 0 has no level of its own here: accepting has to raise it to 1 before the level is
// spawned and its target is read.
TEST_F(MissionOffer, AcceptingLevelZeroPlaysLevelOneAndResetsTheLevel) {
  InstallAds();
  MainMenuManager::LevelNum = 0;
  MainManager& m = Missions();
  m.pointsToScore[1] = 7;
  Seconds(0.1);
  // Leftovers of an earlier level, together with a visible score bar and stopped time. Each value
  // differs from what it must be after the start, so a missed reset would be noticed.
  m.pointsScored = 40;
  m.currentLevelAchieveCoins = 90;
  m.isCompleted = true;
  m.MissionPanel->SetActive(true);
  m.scoreText->Object().Parent()->SetActive(true);
  world.Time().SetTimeScale(0);

  m.yesMission();
  EXPECT_EQ(MainMenuManager::LevelNum, 1);
  EXPECT_FALSE(m.MissionPanel->ActiveSelf());
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  ASSERT_TRUE(m.spawedLevelobj);
  EXPECT_EQ(m.spawedLevelobj->Name(), "Level1");
  EXPECT_EQ(m.spawedLevelobj->Parent(), m.LevelParent.Get());
  EXPECT_EQ(m.spawedLevelobj->Position(), (Vec3{0, 0, 0}));
  EXPECT_FALSE(m.isCompleted);
  EXPECT_EQ(m.pointsScored, 0);
  EXPECT_EQ(m.currentLevelAchieveCoins, 0);
  EXPECT_EQ(m.rewardText->text, "0");
  // The target comes from entry 1, which was set to 7, and so confirms that the raised level
  // number is used. At the start there are no spaces around the slash, unlike in the text after a
  // kill.
  EXPECT_EQ(m.scoreText->text, "0/7");
  EXPECT_FALSE(m.scoreText->Object().Parent()->ActiveSelf());

  // The objective appears two seconds after accepting: still hidden at 1.9 s, shown at 2.1 s.
  Seconds(1.9);
  EXPECT_FALSE(m.sideMissionObjHolder->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(m.sideMissionObjHolder->ActiveSelf());
}

// The level's settings are applied when the mission is accepted. The bars are tested through the
// parents of their texts, since it is the whole bar that is switched on.
TEST_F(MissionOffer, LevelSettingsSwitchOnTimerBarsAndHideTrafficUntilTheLevelEnds) {
  MainMenuManager::LevelNum = 3;
  MainManager& m = Missions();
  LevelManager& level = Level(m, 3);
  level.isTimeMission = true;
  level.timeForMission = 90;
  level.showCoinBar = level.showScoreBar = level.showTargetDistance = true;
  level.offAiTraffic = true;
  // Not assigned to the manager, so it must be found by this name.
  SceneObject& traffic = world.CreateObject("TrafficCarsContainer");
  Seconds(0.1);

  m.acceptMission();
  EXPECT_TRUE(m.TimerOBJ->ActiveSelf());
  EXPECT_FALSE(timer->TimeUp);
  EXPECT_FLOAT_EQ(timer->totalTime, 90);
  EXPECT_TRUE(m.coinsText->Object().Parent()->ActiveSelf());
  EXPECT_TRUE(m.scoreText->Object().Parent()->ActiveSelf());
  EXPECT_TRUE(m.fillImageofDistance->Object().Parent()->ActiveSelf());
  EXPECT_FALSE(traffic.ActiveSelf());
  // The manager keeps the container it has hidden, and the OK button at the end of the level shows
  // that same object again.
  EXPECT_EQ(m.AiTrafficHolder.Get(), &traffic);

  m.okButtonNewLevelComplete();
  EXPECT_TRUE(traffic.ActiveSelf());
}

TEST_F(MissionOffer, DrivenMissionPutsThePlayerInAFullCarAtTheLevelsSpawnPoint) {
  MainMenuManager::LevelNum = 2;
  MainManager& m = Missions();
  auto* carTemplate = m.MainCarsPrefabs[0]->AddComponent<CityCarController>();
  carTemplate->canControl = false;
  // The template starts with an almost empty tank, its warnings set and the car held, so every one
  // of these values has to be changed for the checks below to pass.
  carTemplate->fuelTank = 3;
  carTemplate->fuelWarning = carTemplate->refillFuel = true;
  carTemplate->stopcarforlevelcompelte = true;
  LevelManager& level = Level(m, 2);
  level.transformToCar = level.haveSpawnPosition = true;
  // Indexed by level number; the other entries stay empty because level 2 is the one played.
  m.PlayerSpawnPositions = std::vector<Ref<SceneObject>>(kLevels);
  m.PlayerSpawnPositions[2] = Panel("LevelTwoStart", true);
  m.PlayerSpawnPositions[2]->SetPosition({40, 0, -8});
  m.refillnewbutton = Panel("Refill", true);
  m.FuelFillerWarning = Panel("FuelWarning", true);
  Seconds(0.1);

  m.acceptMission();
  EXPECT_EQ(m.currentState, 1);
  CityCarController* car = m.PlayerCar();
  ASSERT_NE(car, nullptr);
  // x and z come from the spawn point, which lies at height 0, and the car is placed
  // kCarDropHeight above it.
  EXPECT_EQ(car->Object().Position(), (Vec3{40, MainManager::kCarDropHeight, -8}));
  EXPECT_TRUE(car->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(car->fuelTankCapacity, 100);
  EXPECT_FLOAT_EQ(car->fuelTank, 100);
  EXPECT_FALSE(car->fuelWarning);
  EXPECT_FALSE(car->refillFuel);
  EXPECT_TRUE(car->IsEngineRunning());
  EXPECT_FALSE(car->stopcarforlevelcompelte);
  EXPECT_FALSE(m.refillnewbutton->ActiveSelf());
  EXPECT_FALSE(m.FuelFillerWarning->ActiveSelf());
  EXPECT_FLOAT_EQ(m.fuel, 100);
  EXPECT_TRUE(m.fuelbarFill);
}

}  // namespace
}  // namespace sc::game::testing
