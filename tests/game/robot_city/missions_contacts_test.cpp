// What touches and distances do during a mission: the escort distance check, contact damage
// to enemies, and the fail triggers and finish lines.
#include "engine/physics/collision.h"
#include "engine/physics/shape_colliders.h"
#include "engine/platform/device_stand_in.h"
#include "game/robot_city/game_over_script.h"
#include "game/robot_city/get_mission_script.h"
#include "game/robot_city/player_distance.h"
#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/car_wheel.h"
#include "tests/game/robot_city/missions_world.h"

namespace sc::game::testing {
namespace {

// The tests put one contact or distance component into a running mission and look at what reaches
// the manager: the failed panel, the warning, the distance bar and the logged failure. Touches are
// not simulated. A test fills in a Collision or takes a collider and calls the handler itself,
// which fixes the exact moment and partner of each contact. The escort tests do let time pass, and
// move the car by setting its position. The manager gets a tenth of a second to start before
// anything is asked of it.
class MissionContacts : public MissionWorld {
 protected:
  // The escorted object at the origin, on a started level.
  Playerdistance& Escort(MainManager& m) {
    // The mission is accepted before the escorted object exists, so the object starts on a level
    // that is already under way. It stays at the origin, which makes the car's coordinate equal to
    // its distance.
    Seconds(0.1);
    m.missionOffer.acceptMission();
    return *world.CreateObject("President").AddComponent<Playerdistance>();
  }
};

TEST_F(MissionContacts, EscortOnFootAtTheLookNeverChecks) {
  MainMenuManager::LevelNum = 3;
  MainManager& m = Missions();
  Playerdistance& escort = Escort(m);
  // The escort looks for the player's car within this time. Nobody is driving yet, so it finds
  // none, and the car that turns up 500 m away afterwards is not noticed in the 3 s that follow.
  Seconds(1.6);
  CityCarController& car = Driving(m);
  car.Object().SetPosition({500, 0, 0});
  Seconds(3);
  EXPECT_FALSE(escort.player);
  EXPECT_FALSE(m.levelFlow.failedPanel->ActiveSelf());
  EXPECT_FALSE(m.levelFlow.staywithescortWarning->ActiveSelf());
}

TEST_F(MissionContacts, EscortWarnsPastFifteenMetresAndFailsOncePastFifty) {
  MainMenuManager::LevelNum = 3;
  InstallAds();
  MainManager& m = Missions();
  Playerdistance& escort = Escort(m);
  // The car has to be driven before the 1.6 s are over, or the escort would find no player to
  // measure.
  CityCarController& car = Driving(m);
  car.Object().SetPosition({10, 0, 0});
  Seconds(1.6);
  ASSERT_EQ(escort.player.Get(), &car.Object());
  EXPECT_FLOAT_EQ(escort.warningDistance, 15);
  // The bar shows 1 - distance / 50, so 10 m gives 0.8. At 80 m the result would be -0.6 and is
  // held at 0.
  EXPECT_FLOAT_EQ(m.levelFlow.fillImageofDistance->fillAmount, 0.8f);
  EXPECT_FALSE(m.levelFlow.staywithescortWarning->ActiveSelf());

  // At 20 m the car is between the two limits, so the warning shows and nothing fails yet.
  car.Object().SetPosition({20, 0, 0});
  Seconds(0.04);
  EXPECT_TRUE(m.levelFlow.staywithescortWarning->ActiveSelf());
  EXPECT_FALSE(m.levelFlow.failedPanel->ActiveSelf());

  car.Object().SetPosition({80, 0, 0});
  Seconds(0.04);
  EXPECT_TRUE(escort.Isbool);
  EXPECT_TRUE(m.levelFlow.failedPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(m.levelFlow.fillImageofDistance->fillAmount, 0);
  // Coming back into range and leaving it again would log a second failure if the first did not
  // hold. The last wait is long enough for a delayed event to arrive before the count is taken.
  car.Object().SetPosition({10, 0, 0});
  Seconds(0.1);
  car.Object().SetPosition({90, 0, 0});
  Seconds(2.5);
  EXPECT_EQ(ads->Count("LogEvent Level_3_Failed"), 1);
}

TEST_F(MissionContacts, EscortDistanceOnlyFillsTheBarOnOtherLevels) {
  MainMenuManager::LevelNum = 4;
  MainManager& m = Missions();
  Playerdistance& escort = Escort(m);
  CityCarController& car = Driving(m);
  car.Object().SetPosition({0, 0, 200});
  Seconds(1.7);
  // The distance is still measured at 200 m, four times the failing distance on the escort level,
  // but here it leads to neither warning nor failure.
  EXPECT_FLOAT_EQ(escort.distanceIs, 200);
  EXPECT_FLOAT_EQ(m.levelFlow.fillImageofDistance->fillAmount, 0);
  EXPECT_FALSE(m.levelFlow.staywithescortWarning->ActiveSelf());
  EXPECT_FALSE(escort.Isbool);
  EXPECT_FALSE(m.levelFlow.failedPanel->ActiveSelf());
}

// It stands in for an enemy's health and keeps each hit, so a test can check both the amount and
// the number. The game code cannot name a type that is local to this test, so the damage has to
// arrive through the operation that Describe registers.
class DamageLog : public Component {
  SC_COMPONENT(DamageLog, Component)

 public:
  std::vector<float> hits;
  void ApplyDamage(float amount) { hits.push_back(amount); }

  static void Describe(TypeBuilder<DamageLog>& t) { SC_OP(t, ApplyDamage); }
};

TEST_F(MissionContacts, EnemyContactDamagesAtMostOnceEveryTwoSeconds) {
  // The world owns the service, and the reference kept here is only for reading the vibration
  // count.
  auto& device = static_cast<DeviceStandIn&>(world.AddService(std::make_unique<DeviceStandIn>()));
  Missions();
  auto* body = world.CreateObject("RobotBody").AddComponent<GetMissionScript>();
  SceneObject& enemy = world.CreateObject("EnemyRobot");
  enemy.SetTag("Enemy");
  auto* damage = enemy.AddComponent<DamageLog>();
  // The wall can take damage as well but lacks the Enemy tag, so it is the tag that decides.
  SceneObject& wall = world.CreateObject("Wall");
  wall.AddComponent<DamageLog>();
  Collision withEnemy;
  withEnemy.object = &enemy;
  Collision withWall;
  withWall.object = &wall;
  Seconds(0.1);

  // The wall comes first to show that it does not start the waiting time: the enemy's contact
  // straight afterwards still counts.
  body->OnCollisionEnter(withWall);
  EXPECT_EQ(device.VibrationCount(), 0);
  body->OnCollisionEnter(withEnemy);
  // A second contact at the same moment adds neither damage nor vibration.
  body->OnCollisionEnter(withEnemy);
  EXPECT_EQ(damage->hits, (std::vector<float>{100}));
  EXPECT_EQ(device.VibrationCount(), 1);
  // At 1.9 s the contact is still ignored, and at 2.1 s it counts. The ignored one does not
  // restart the wait, or the last contact would come only 0.2 s into a new one.
  Seconds(1.9);
  body->OnCollisionEnter(withEnemy);
  EXPECT_EQ(damage->hits.size(), 1u);
  Seconds(0.2);
  body->OnCollisionEnter(withEnemy);
  EXPECT_EQ(damage->hits, (std::vector<float>{100, 100}));
  EXPECT_EQ(device.VibrationCount(), 2);
}

// What touches a fail trigger: a plain object, or a part of a car (its root carries the
// controller and the tag).
struct FailCase {
  const char* name;
  // Marks a finish line. Collisions then do nothing, and a trigger fails the mission for the
  // opponent's car, not for the player.
  bool isAIRace;
  // Chooses the handler: OnTriggerEnter when true, OnCollisionEnter when false.
  bool trigger;
  const char* tag;     // of the touching object
  const char* carTag;  // of the car it is part of; null: no car
  bool wheel;          // the touching part is one of the car's wheels
  // The name matters for the opponent's car: its part called Detector does not count at the
  // finish, while Body does.
  const char* objectName;
  bool fails;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailTable : public MissionWorld, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailTable, FailsOnlyOnThePlayerOrTheOpponentAtTheFinish) {
  const FailCase& c = GetParam();
  MainManager& m = Missions();
  Seconds(0.1);
  auto* obstacle = world.CreateObject("Obstacle").AddComponent<gameOverScript>();
  obstacle->isAIRace = c.isAIRace;
  SceneObject* parent = nullptr;
  // Without a car tag the part has no parent and stands alone, like the robot. With one, the tag
  // sits on the car's root, so the handler has to look upwards from the part it was given.
  if (c.carTag) {
    SceneObject& car = world.CreateObject("Car");
    car.SetTag(c.carTag);
    car.AddComponent<pkg::CarController>()->canControl = false;
    parent = &car;
  }
  SceneObject& part = world.CreateObject(c.objectName, parent);
  part.SetTag(c.tag);
  if (c.wheel) part.AddComponent<pkg::CarWheel>();
  auto* collider = part.AddComponent<BoxCollider>();

  if (c.trigger) {
    obstacle->OnTriggerEnter(*collider);
  } else {
    Collision hit;
    hit.object = &part;
    hit.collider = collider;
    obstacle->OnCollisionEnter(hit);
  }
  EXPECT_EQ(m.levelFlow.failedPanel->ActiveSelf(), c.fails);
}

// Away from a race, the player's car counts only through a wheel: the wheel fails the mission and
// the body does not. A wheel of a car with another tag does nothing. The last case carries every
// mark of the player, on the part and on the car, and still does not fail, because at a finish
// line only the opponent loses the race for the player.
INSTANTIATE_TEST_SUITE_P(
    Contacts, FailTable,
    ::testing::Values(
        FailCase{"HitByRobot", false, false, "Player", nullptr, false, "Robot", true},
        FailCase{"HitByPlayerCarWheel", false, false, "", "Player", true, "Wheel", true},
        FailCase{"HitByPlayerCarBody", false, false, "", "Player", false, "Body", false},
        FailCase{"HitByOtherCarWheel", false, false, "", "TrafficCar", true, "Wheel", false},
        FailCase{"HitByStranger", false, false, "Untagged", nullptr, false, "Box", false},
        FailCase{"RaceLineIgnoresCollisions", true, false, "Player", nullptr, false, "Robot",
                 false},
        FailCase{"RobotEnters", false, true, "Player", nullptr, false, "Robot", true},
        FailCase{"PlayerCarWheelEnters", false, true, "", "Player", true, "Wheel", true},
        FailCase{"OpponentReachesTheFinish", true, true, "", "Target", false, "Body", true},
        FailCase{"OpponentsDetectorDoesNotCount", true, true, "", "Target", false, "Detector",
                 false},
        FailCase{"PlayerAtTheFinishIsNoFail", true, true, "Player", "Player", true, "Wheel",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionContacts, WheelEventFails) {
  MainManager& m = Missions();
  Seconds(0.1);
  // The wheel event brings no information about who touched the obstacle, so it fails the mission
  // without checking a tag.
  world.CreateObject("Obstacle").AddComponent<gameOverScript>()->OnWheelHit();
  EXPECT_TRUE(m.levelFlow.failedPanel->ActiveSelf());
}

}  // namespace
}  // namespace sc::game::testing
