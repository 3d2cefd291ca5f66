// The per-level rules: what the player's body touching coins, checkpoints and goal markers
// does on each level, the speed checks of level 7 and the chase score.
#include "engine/physics/shape_colliders.h"
#include "game/robot_city/get_mission_script.h"
#include "tests/game/robot_city/missions_world.h"

namespace sc::game::testing {
namespace {

// Plays out the scoring rules by handing colliders straight to GetMissionScript::OnTriggerEnter,
// with no physics involved. What a contact does depends on the object's name or tag and on
// MainMenuManager::LevelNum, so each test picks its level first, sets the target in pointsToScore
// and then lets Body start the mission. Score and completion are read from levelFlow, and cash
// from the CashEarned preference. Speeds are written in km/h and converted for the car, so 139
// becomes about 38.6 m/s.
constexpr float kKmh = 1 / 3.6f;  // m/s per km/h

class MissionScoring : public MissionWorld {
 protected:
  // The robot's body, the level started and the world run past the scene's opening.
  GetMissionScript& Body(MainManager& m) {
    m.missionOffer.acceptMission();
    Seconds(0.1);
    return *world.CreateObject("RobotBody").AddComponent<GetMissionScript>();
  }
  // The tag is empty unless given, because coins and checkpoints are told apart by name and goal
  // markers by tag.
  Collider& Thing(const std::string& name, const std::string& tag = "",
                  SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent);
    o.SetTag(tag);
    return *o.AddComponent<BoxCollider>();
  }
};

TEST_F(MissionScoring, LevelTwoCoinsScoreAPointEachAndTheLastSetsTheLevelsCoins) {
  MainMenuManager::LevelNum = 2;
  MainManager& m = Missions();
  m.levelFlow.pointsToScore[2] = 2;
  m.levelFlow.CoinParticle = &world.CreateTemplate("CoinFlash");
  GetMissionScript& body = Body(m);
  // Stored after the level has started, so the sums that follow count from a known 10: each coin
  // adds 5, giving 15 and then 20.
  Prefs().SetInt("CashEarned", 10);

  Collider& first = Thing("coinpickup");
  first.Object().SetPosition({3, 1, 4});
  body.OnTriggerEnter(first);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 15);
  EXPECT_EQ(m.levelFlow.pointsScored, 1);
  EXPECT_EQ(m.scoreText->text, "1 / 2");
  EXPECT_FALSE(m.levelFlow.isCompleted);
  // No frame runs between contact and check, so the coin is only marked for destruction here, not
  // gone yet.
  EXPECT_TRUE(first.Object().IsDestroyPending());
  SceneObject* flash = world.Find("CoinFlash");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->Position(), (Vec3{3, 1, 4}));

  body.OnTriggerEnter(Thing("coinpickup"));
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 20);
  // The second coin meets the target of 2, which completes the level and sets its coins to 50.
  EXPECT_EQ(m.levelFlow.currentLevelAchieveCoins, 50);
  EXPECT_TRUE(m.levelFlow.isCompleted);
}

TEST_F(MissionScoring, CoinsOnOtherLevelsOnlyPay) {
  MainMenuManager::LevelNum = 4;
  MainManager& m = Missions();
  GetMissionScript& body = Body(m);
  Prefs().SetInt("CashEarned", 10);
  Collider& coin = Thing("coinpickup");
  body.OnTriggerEnter(coin);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 15);
  // Cash rises as on level 2, but neither score nor completion is touched.
  EXPECT_EQ(m.levelFlow.pointsScored, 0);
  EXPECT_TRUE(coin.Object().IsDestroyPending());
}

TEST_F(MissionScoring, CheckpointScoresFiftyAndGoesWithItsGrandparent) {
  MainMenuManager::LevelNum = 1;
  MainManager& m = Missions();
  m.levelFlow.pointsToScore[1] = 100;
  GetMissionScript& body = Body(m);
  Prefs().SetInt("CashEarned", 0);
  SceneObject& checkpoint = world.CreateObject("Checkpoint");
  // The collider hangs under the ring and the ring under the checkpoint, so destroying the
  // grandparent removes the whole gate and not just the part that was touched.
  SceneObject& ring = world.CreateObject("Ring", &checkpoint);

  body.OnTriggerEnter(Thing("Level1CP", "", &ring));
  EXPECT_EQ(m.levelFlow.pointsScored, 50);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 10);
  EXPECT_EQ(m.scoreText->text, "50 / 100");
  EXPECT_TRUE(checkpoint.IsDestroyPending());
  EXPECT_FALSE(m.levelFlow.isCompleted);

  // The checkpoint is still only pending destruction, so it can carry a second ring. The score
  // goes from 50 to 100, which meets the target.
  body.OnTriggerEnter(Thing("Level1CP", "", &world.CreateObject("Ring2", &checkpoint)));
  EXPECT_TRUE(m.levelFlow.isCompleted);
}

// What touching a goal marker should do on one level: whether it completes the level and whether
// the marker itself disappears.
struct GoalCase {
  const char* name;
  int level;
  bool completes;
  bool markerHidden;
};

void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class GoalTable : public MissionScoring, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTable, GoalMarkerByLevel) {
  const GoalCase& c = GetParam();
  MainMenuManager::LevelNum = c.level;
  MainManager& m = Missions();
  GetMissionScript& body = Body(m);
  SceneObject& goal = world.CreateObject("Goal");
  // These settings sit on the marker's parent, not on the spawned level; the list of objects to
  // hide is found from there. Its null entry must be skipped.
  auto* settings = goal.AddComponent<LevelManager>();
  Ref<SceneObject> guard = Panel("Guard", true);
  settings->objstoDisable = {guard, nullptr};
  Collider& marker = Thing("Marker", "poleparticle", &goal);
  // Closed first, so that finding it open afterwards on level 5 can only be the work of the
  // contact.
  m.bodies.fadePanel->SetActive(false);  // the scene's opening fade

  body.OnTriggerEnter(marker);
  EXPECT_EQ(m.levelFlow.isCompleted, c.completes);
  EXPECT_EQ(!marker.Object().ActiveSelf(), c.markerHidden);
  // Level 5 is the odd one out: it hides the listed objects and opens the fade panel, but leaves
  // the marker visible.
  EXPECT_EQ(!guard->ActiveSelf(), c.level == 5);
  EXPECT_EQ(m.bodies.fadePanel->ActiveSelf(), c.level == 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalTable,
                         ::testing::Values(GoalCase{"Escort", 3, true, true},
                                           GoalCase{"Eight", 8, true, true},
                                           GoalCase{"FiveHidesItsObjects", 5, true, false},
                                           GoalCase{"JetGoal", 6, true, true},
                                           GoalCase{"OtherLevelsIgnoreIt", 4, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionScoring, SpeedChecksWarnBelow140AndTheThirdFastPassCompletes) {
  MainMenuManager::LevelNum = 7;
  MainManager& m = Missions();
  m.levelFlow.pointsToScore[7] = 3;
  GetMissionScript& body = Body(m);
  CityCarController& car = Driving(m);
  Collider& gate = Thing("Gate", "poleparticle");

  // One km/h under the limit of 140; the passes in the loop use 141, one above it.
  car.SetForwardSpeed(139 * kKmh);
  body.OnTriggerEnter(gate);
  EXPECT_EQ(world.Time().TimeScale(), 0.2f);
  EXPECT_TRUE(m.levelFlow.speedCheckImage->ActiveSelf());
  EXPECT_TRUE(m.levelFlow.lowSpeedWarning->ActiveSelf());
  EXPECT_EQ(m.levelFlow.pointsScored, 0);
  EXPECT_EQ(m.levelFlow.speedCheckerCounter, 0);
  // The wait is counted in real time. Counted in game time, 0.1 s at a scale of 0.2 would last 0.5
  // s and the scale would still be low here.
  Seconds(0.12);
  EXPECT_EQ(world.Time().TimeScale(), 1) << "slow motion ends after 0.1 s of real time";
  EXPECT_FALSE(m.levelFlow.speedCheckImage->ActiveSelf());
  // The warning outlives the slow motion: it is still up 1.42 s after the slow pass and gone at
  // 1.54 s.
  Seconds(1.3);
  EXPECT_TRUE(m.levelFlow.lowSpeedWarning->ActiveSelf());
  Seconds(0.12);
  EXPECT_FALSE(m.levelFlow.lowSpeedWarning->ActiveSelf());

  // The same gate serves for all three passes, as a pass does not use it up. Completion is checked
  // before each one, so 2 of 3 points must not end the level.
  for (int pass = 1; pass <= 3; ++pass) {
    EXPECT_FALSE(m.levelFlow.isCompleted) << "before pass " << pass;
    car.SetForwardSpeed(141 * kKmh);
    body.OnTriggerEnter(gate);
    EXPECT_EQ(m.levelFlow.pointsScored, pass);
    EXPECT_FALSE(m.levelFlow.lowSpeedWarning->ActiveSelf());
    // Long enough for the slow motion of this pass to end before the next begins.
    Seconds(0.2);
  }
  EXPECT_TRUE(m.levelFlow.isCompleted);
  EXPECT_EQ(m.levelFlow.speedCheckerCounter, 3);
}

TEST_F(MissionScoring, ChaseHitsScoreUntilTheRobberIsArrested) {
  MainMenuManager::LevelNum = 4;
  MainManager& m = Missions();
  m.levelFlow.pointsToScore[4] = 2;
  // Called to start the level; the hits themselves arrive through enemyCarHit and not through a
  // collider.
  Body(m);
  Prefs().SetInt("CashEarned", 0);

  m.enemyCarHit();
  EXPECT_EQ(m.levelFlow.pointsScored, 1);
  EXPECT_EQ(Prefs().GetInt("CashEarned", -1), 100);
  EXPECT_FALSE(m.levelFlow.arrestedPanel->ActiveSelf());
  // The second hit meets the target of 2. The first paid 100 and left the arrest panel closed.
  m.enemyCarHit();
  EXPECT_TRUE(m.levelFlow.arrestedPanel->ActiveSelf());
  EXPECT_EQ(m.levelFlow.HeadingTextCompletion->text, "ARRESTED!");
  EXPECT_EQ(m.levelFlow.DescriptionTextCompletion->text,
            "WELL DONE! YOU JUST FAILED THE ROBBERY ATTEMPT");
  EXPECT_TRUE(m.levelFlow.isCompleted);
}

}  // namespace
}  // namespace sc::game::testing
