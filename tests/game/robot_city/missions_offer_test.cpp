// Mission offers and the mission start: the offer countdown, the offer panel's texts, and
// what accepting a mission spawns, resets and switches on.
#include "game/robot_city/mission_panels.h"
#include "tests/game/robot_city/missions_world.h"

namespace sc::game::testing {
namespace {

// Checks how an offer comes up and what accepting it does, by driving the MainManager built by the
// fixture through its public calls and reading back panels, texts and level state. An offer opens
// when missionShowTime has run down while startMissionTime is set; closing the panel or finishing
// a level starts that countdown again. Accepting spawns the level for the static
// MainMenuManager::LevelNum and applies the settings of its LevelManager. So LevelNum and the
// level template have to be set before the accept call, and a short run of frames first lets the
// scene finish its opening.
class MissionOffer : public MissionWorld {};

TEST_F(MissionOffer, FirstOfferFollowsAtOnceWhenTheCountdownStartsFromZero) {
  MainManager& m = Missions();
  Seconds(0.1);
  EXPECT_FALSE(m.missionOffer.MissionPanel->ActiveSelf()) << "no offer before the countdown runs";

  // The countdown is set by hand: with 0 s left a single 0.02 s frame is enough to open the panel.
  // The flag drops in the same frame, so one countdown gives one offer.
  m.missionOffer.missionShowTime = 0;
  m.missionOffer.startMissionTime = true;
  Seconds(0.02);
  EXPECT_TRUE(m.missionOffer.MissionPanel->ActiveSelf());
  EXPECT_FALSE(m.missionOffer.startMissionTime);
}

// One way of ending an offer or a level. The lambdas capture nothing, which lets them convert to
// the plain function pointer.
struct NextOfferCase {
  const char* name;
  void (*close)(MainManager&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const NextOfferCase& c, std::ostream* os) { *os << c.name; }

class NextOfferTable : public MissionWorld, public ::testing::WithParamInterface<NextOfferCase> {};

TEST_P(NextOfferTable, NextOfferComesThirtySecondsLater) {
  MainManager& m = Missions();
  Seconds(0.1);
  GetParam().close(m);
  // Hidden by hand because denyMission leaves the panel open; the check before the 30 s mark would
  // otherwise see the old panel.
  m.missionOffer.MissionPanel->SetActive(false);
  // 29.98 s and then 0.04 s more bracket the 30 s wait to within two frames: closed at 29.98 s,
  // open at 30.02 s.
  Seconds(29.98);
  EXPECT_FALSE(m.missionOffer.MissionPanel->ActiveSelf());
  Seconds(0.04);
  EXPECT_TRUE(m.missionOffer.MissionPanel->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Closes, NextOfferTable,
    ::testing::Values(NextOfferCase{"CompletionOk",
                                    [](MainManager& m) { m.levelFlow.okButtonNewLevelComplete(); }},
                      NextOfferCase{"Decline", [](MainManager& m) { m.missionOffer.noMission(); }},
                      NextOfferCase{"Deny", [](MainManager& m) { m.missionOffer.denyMission(); }},
                      NextOfferCase{"VictoryNext",
                                    [](MainManager& m) {
                                      // The handler sits on a fresh object and is never given the
                                      // manager, so it has to reach the manager by itself to
                                      // restart the countdown.
                                      auto* victory = m.GetWorld()
                                                          .CreateObject("Victory")
                                                          .AddComponent<VictoryScreenHandler>();
                                      victory->OnVictoryPanelNextBtnClick();
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionOffer, DeclineHidesThePanelAndDenyLeavesIt) {
  InstallAds();
  MainManager& m = Missions();
  Seconds(0.1);
  m.missionOffer.MissionPanel->SetActive(true);
  world.Time().SetTimeScale(0);
  m.missionOffer.denyMission();
  EXPECT_TRUE(m.missionOffer.MissionPanel->ActiveSelf());
  EXPECT_EQ(world.Time().TimeScale(), 1);
  // Stopped again because denyMission has already put the scale back to 1; without this the second
  // check would pass whatever noMission does.
  world.Time().SetTimeScale(0);
  m.missionOffer.noMission();
  EXPECT_FALSE(m.missionOffer.MissionPanel->ActiveSelf());
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 2);
}

TEST_F(MissionOffer, OpeningPanelSetsUpperCaseTextsAndSwapsPanels) {
  MainMenuManager::LevelNum = 4;
  MainManager& m = Missions();
  auto* script = m.missionOffer.MissionPanel->AddComponent<missionpanelscript>();
  Ref<SceneObject> needed = Panel("Needed");
  Ref<SceneObject> inTheWay = Panel("InTheWay", true);
  // The null entry comes last in one list and first in the other, so the swap must step over empty
  // slots and still handle the objects after them.
  script->thingstoOFF = {needed, nullptr};
  script->OtherPanelstoOff = {nullptr, inTheWay};
  Seconds(0.1);

  m.missionOffer.showMissionPanel();
  EXPECT_TRUE(needed->ActiveSelf());
  EXPECT_FALSE(inTheWay->ActiveSelf());
  // The heading is a fixed text with a trailing space. The level's own heading goes to the
  // objective text instead, both level texts in upper case: "Describe level 4" becomes "DESCRIBE
  // LEVEL 4".
  EXPECT_EQ(m.missionOffer.MissionHeadingText->text, "NEW MISSION ");
  EXPECT_EQ(m.missionOffer.MissionDescriptionText->text, "DESCRIBE LEVEL 4");
  EXPECT_EQ(m.missionOffer.sideMissionObjHolderText->text, "HEADING 4");
}

TEST_F(MissionOffer, AcceptingLevelZeroPlaysLevelOneAndResetsTheLevel) {
  InstallAds();
  MainMenuManager::LevelNum = 0;
  MainManager& m = Missions();
  // Set for level 1, not 0, because accepting moves LevelNum from 0 to 1 and the score text then
  // reads the target of the new level.
  m.levelFlow.pointsToScore[1] = 7;
  Seconds(0.1);
  // Leftovers of an earlier level, all different from their reset values so that each reset below
  // shows.
  m.levelFlow.pointsScored = 40;
  m.levelFlow.currentLevelAchieveCoins = 90;
  m.levelFlow.isCompleted = true;
  m.missionOffer.MissionPanel->SetActive(true);
  m.scoreText->Object().Parent()->SetActive(true);
  world.Time().SetTimeScale(0);

  m.missionOffer.yesMission();
  EXPECT_EQ(MainMenuManager::LevelNum, 1);
  EXPECT_FALSE(m.missionOffer.MissionPanel->ActiveSelf());
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  ASSERT_TRUE(m.levelFlow.spawedLevelobj);
  EXPECT_EQ(m.levelFlow.spawedLevelobj->Name(), "Level1");
  EXPECT_EQ(m.levelFlow.spawedLevelobj->Parent(), m.missionOffer.LevelParent.Get());
  EXPECT_EQ(m.levelFlow.spawedLevelobj->Position(), (Vec3{0, 0, 0}));
  EXPECT_FALSE(m.levelFlow.isCompleted);
  EXPECT_EQ(m.levelFlow.pointsScored, 0);
  EXPECT_EQ(m.levelFlow.currentLevelAchieveCoins, 0);
  EXPECT_EQ(m.levelFlow.rewardText->text, "0");
  // The fresh score is written without spaces, "0/7", while a scored point writes "1 / 2"; the two
  // forms must not be mixed up in checks.
  EXPECT_EQ(m.scoreText->text, "0/7");
  EXPECT_FALSE(m.scoreText->Object().Parent()->ActiveSelf());

  // The objective appears about 2 s after accepting: still hidden at 1.9 s, shown at 2.1 s.
  Seconds(1.9);
  EXPECT_FALSE(m.levelFlow.sideMissionObjHolder->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(m.levelFlow.sideMissionObjHolder->ActiveSelf());
}

TEST_F(MissionOffer, LevelSettingsSwitchOnTimerBarsAndHideTrafficUntilTheLevelEnds) {
  MainMenuManager::LevelNum = 3;
  MainManager& m = Missions();
  // This is the LevelManager on the template, so its fields must be filled in before acceptMission
  // spawns the level from it.
  LevelManager& level = Level(m, 3);
  level.isTimeMission = true;
  level.timeForMission = 90;
  level.showCoinBar = level.showScoreBar = level.showTargetDistance = true;
  level.offAiTraffic = true;
  // The test never hands this object to the manager; that AiTrafficHolder ends up pointing at it
  // shows the manager finds it on its own.
  SceneObject& traffic = world.CreateObject("TrafficCarsContainer");
  Seconds(0.1);

  m.missionOffer.acceptMission();
  EXPECT_TRUE(m.levelFlow.TimerOBJ->ActiveSelf());
  EXPECT_FALSE(timer->TimeUp);
  EXPECT_FLOAT_EQ(timer->totalTime, 90);
  EXPECT_TRUE(m.coinsText->Object().Parent()->ActiveSelf());
  EXPECT_TRUE(m.scoreText->Object().Parent()->ActiveSelf());
  EXPECT_TRUE(m.levelFlow.fillImageofDistance->Object().Parent()->ActiveSelf());
  EXPECT_FALSE(traffic.ActiveSelf());
  EXPECT_EQ(m.AiTrafficHolder.Get(), &traffic);

  m.levelFlow.okButtonNewLevelComplete();
  EXPECT_TRUE(traffic.ActiveSelf());
}

TEST_F(MissionOffer, DrivenMissionPutsThePlayerInAFullCarAtTheLevelsSpawnPoint) {
  MainMenuManager::LevelNum = 2;
  MainManager& m = Missions();
  // The template starts nearly empty, warned, held and without control, so the full tank, running
  // engine and cleared flags below can only come from the mission start.
  auto* carTemplate = m.bodies.MainCarsPrefabs[0]->AddComponent<CityCarController>();
  carTemplate->canControl = false;
  carTemplate->fuelTank = 3;
  carTemplate->fuelWarning = carTemplate->refillFuel = true;
  carTemplate->stopcarforlevelcompelte = true;
  LevelManager& level = Level(m, 2);
  level.transformToCar = level.haveSpawnPosition = true;
  // The list is indexed by level number, hence nine slots with only slot 2 filled.
  m.PlayerSpawnPositions = std::vector<Ref<SceneObject>>(kLevels);
  m.PlayerSpawnPositions[2] = Panel("LevelTwoStart", true);
  m.PlayerSpawnPositions[2]->SetPosition({40, 0, -8});
  m.fuelHud.refillnewbutton = Panel("Refill", true);
  m.fuelHud.FuelFillerWarning = Panel("FuelWarning", true);
  Seconds(0.1);

  m.missionOffer.acceptMission();
  EXPECT_EQ(m.bodies.currentState, 1);
  CityCarController* car = m.PlayerCar();
  ASSERT_NE(car, nullptr);
  // Only the height differs from the spawn point: x and z are taken as they are, and the car is
  // dropped from kCarDropHeight above y = 0.
  EXPECT_EQ(car->Object().Position(), (Vec3{40, PlayerBodies::kCarDropHeight, -8}));
  EXPECT_TRUE(car->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(car->fuelTankCapacity, 100);
  EXPECT_FLOAT_EQ(car->fuelTank, 100);
  EXPECT_FALSE(car->fuelWarning);
  EXPECT_FALSE(car->refillFuel);
  EXPECT_TRUE(car->IsEngineRunning());
  EXPECT_FALSE(car->stopcarforlevelcompelte);
  EXPECT_FALSE(m.fuelHud.refillnewbutton->ActiveSelf());
  EXPECT_FALSE(m.fuelHud.FuelFillerWarning->ActiveSelf());
  EXPECT_FLOAT_EQ(m.fuelHud.fuel, 100);
  EXPECT_TRUE(m.fuelHud.fuelbarFill);
}

}  // namespace
}  // namespace sc::game::testing
