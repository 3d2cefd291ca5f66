// Formini: the GPS start, HUD markers, minimap and active car follow the body the player
// switches to, half a second later, and only where they already followed a body.
#include "game/robot_city/formini.h"
#include "game/robot_city/main_manager.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"
#include "tests/game/robot_city/robot_city_world.h"

namespace sc::game::testing {
namespace {

constexpr int kDelayFrames = 25;  // 0.5 s

class BodySwitch : public RobotCityWorld {
 protected:
  void SetUp() override {
    gps = world.CreateObject("GPS").AddComponent<GpsHandler>();
    hud = world.CreateObject("HUD").AddComponent<pkg::HudNavigationSystem>();
    minimap = world.CreateObject("Minimap").AddComponent<pkg::Minimap>();
    cars = world.CreateObject("Cars").AddComponent<pkg::CarSceneManager>();
    // The manager only lends its references here, so it stays asleep on a hidden object.
    SceneObject& managerObject = world.CreateObject("Manager");
    managerObject.SetActive(false);
    manager = managerObject.AddComponent<MainManager>();
    manager->bodies.hudNavigationSystem = hud;
    manager->bodies.miniMap = minimap;
    MainManager::instance = manager;
    robot = Body("Robot", false);
    car = Body("Car", true);
  }
  // A hidden player body; shown, it becomes the one the player controls.
  void TearDown() override { MainManager::instance = nullptr; }
  SceneObject* Body(const char* name, bool isCar) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    o.AddComponent<Formini>()->IsPlayer = true;
    if (isCar) o.AddComponent<pkg::CarController>();
    return &o;
  }
  void FollowRobot() {
    gps->From = robot;
    hud->SetPlayerController(robot);
    minimap->SetTarget(robot);
  }
  // Where the GPS start, the HUD player and the minimap point.
  std::vector<SceneObject*> Followed() {
    return {gps->From.Get(), hud->PlayerController(), minimap->Target()};
  }

  GpsHandler* gps = nullptr;
  pkg::HudNavigationSystem* hud = nullptr;
  pkg::Minimap* minimap = nullptr;
  pkg::CarSceneManager* cars = nullptr;
  MainManager* manager = nullptr;
  SceneObject* robot = nullptr;
  SceneObject* car = nullptr;
};

TEST_F(BodySwitch, RobotToCarMovesEverythingHalfASecondLater) {
  FollowRobot();
  car->SetActive(true);
  Frames(kDelayFrames - 1);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{robot, robot, robot}));
  EXPECT_EQ(cars->ActivePlayerVehicle(), nullptr);
  Frames(1);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{car, car, car}));
  EXPECT_EQ(cars->ActivePlayerVehicle(), car->GetComponent<pkg::CarController>());

  // Back on foot: the robot has no car controller, so the active car stays.
  car->SetActive(false);
  robot->SetActive(true);
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{robot, robot, robot}));
  EXPECT_EQ(cars->ActivePlayerVehicle(), car->GetComponent<pkg::CarController>());
}

TEST_F(BodySwitch, OnlyWhatAlreadyFollowsABodyIsRetargeted) {
  hud->SetPlayerController(robot);  // the GPS and the minimap start without one
  car->SetActive(true);
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{nullptr, car, nullptr}));
}

TEST_F(BodySwitch, ACarReplacingTheDestroyedOneTakesTheMapOver) {
  FollowRobot();
  car->SetActive(true);
  Frames(kDelayFrames);
  world.Destroy(car);  // a city car replaces the player's car
  SceneObject* next = Body("CityCar", true);
  next->SetActive(true);
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{next, next, next}));
}

TEST_F(BodySwitch, WithoutTheManagerOnlyTheRouteAndTheCarFollow) {
  FollowRobot();
  MainManager::instance = nullptr;
  car->SetActive(true);
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{car, robot, robot}));
  EXPECT_EQ(cars->ActivePlayerVehicle(), car->GetComponent<pkg::CarController>());
}

TEST_F(BodySwitch, ABodyNotMarkedAsThePlayersMovesNothing) {
  FollowRobot();
  car->GetComponent<Formini>()->IsPlayer = false;
  car->SetActive(true);
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{robot, robot, robot}));
  EXPECT_EQ(cars->ActivePlayerVehicle(), nullptr);
}

TEST_F(BodySwitch, ABodyLeftBeforeTheDelayEndsDoesNotTakeTheMap) {
  FollowRobot();
  car->SetActive(true);
  Frames(5);
  car->SetActive(false);  // the player jumped straight back out
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{robot, robot, robot}));
  EXPECT_EQ(cars->ActivePlayerVehicle(), nullptr);
}

TEST_F(BodySwitch, TheOnEnableOperationCalledByHandRetargetsToo) {
  car->SetActive(true);
  Frames(kDelayFrames);
  FollowRobot();
  ASSERT_TRUE(car->GetComponent<Formini>()->CallOperation("OnEnable"));
  Frames(kDelayFrames);
  EXPECT_EQ(Followed(), (std::vector<SceneObject*>{car, car, car}));
}

}  // namespace
}  // namespace sc::game::testing
