// Switching between foot and vehicles in the gang city as the scene sets it up: each kind
// entered from beside it and left again must give back the on-foot state exactly (figure,
// controls, camera, standing at the vehicle's exit point) and leave the vehicle parked with
// its engine off; a traffic car taken over is replaced by exactly one drivable copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime_services.h"
#include "game/gang_city/select_vehicle.h"
#include "game/gang_city/tank_enter_exit.h"
#include "packages/bike/bike_control.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_controller.h"
#include "packages/helicopter/helicopter_controller.h"
#include "packages/tank/tank_controller.h"
#include "packages/traffic/traffic_vehicle.h"
#include "tests/support/game_statics.h"
#include "tests/support/gang_city_run.h"

namespace sc::game::testing {
namespace {

using sc::test::GangCityRun;

struct VehicleCase {
  const char* name;
  const char* vehicle;  // scene path
  int slot;
  const char* enter;  // switcher operation
  const char* exit;
};

// The exit point of a vehicle: where the gangster stands to get in and where he ends up.
Vec3 ExitPointOf(SceneObject& vehicle) {
  if (auto* kind = vehicle.GetComponent<TankEnterExit>()) {
    return kind->ForPlayerExitTransform->Position();
  }
  return vehicle.GetComponent<HeliEnterZone>()->ForPlayerExitTransform->Position();
}

// Whether the vehicle's own engine and controls are off, kind by kind.
bool Parked(SceneObject& vehicle) {
  if (auto* car = vehicle.GetComponent<pkg::CarController>()) {
    return !car->IsEngineRunning() && !car->canControl;
  }
  if (auto* tank = vehicle.GetComponent<pkg::TankController>()) {
    auto* gun = vehicle.GetComponentInChildren<pkg::TankGunController>();
    return !tank->IsEngineOn() && !tank->canControl && gun && !gun->canControl;
  }
  if (auto* bike = vehicle.GetComponent<pkg::BikeControl>()) {
    return !bike->activeControl && !bike->rider->ActiveSelf();
  }
  auto* heli = vehicle.GetComponent<pkg::HelicopterController>();
  return heli && !heli->IsEnabled() && heli->EngineForce == 0;
}

// The statics start fresh before the scene loads, and are put back after it.
struct FreshStatics {
  FreshStatics() { ResetGameStatics(); }
  ~FreshStatics() { ResetGameStatics(); }
};

class VehicleSwitching : public ::testing::TestWithParam<VehicleCase> {
 protected:
  FreshStatics fresh;
  GangCityRun city{STEELCITY_SOURCE_DIR "/content"};
};

TEST_P(VehicleSwitching, EnterAndExitGiveBackTheOnFootStateExactly) {
  const VehicleCase& c = GetParam();
  ASSERT_EQ(city.error, "");
  SceneObject* vehicle = city.At(c.vehicle);
  ASSERT_NE(vehicle, nullptr);
  ControllesSwitcher& sw = city.Switcher();
  Controllers& slot = *sw.SlotAt(c.slot);
  const Vec3 exitPoint = ExitPointOf(*vehicle);

  city.StandAt(exitPoint);
  EXPECT_TRUE(slot.EnterButton->ActiveSelf()) << "standing beside it offers the enter button";
  EXPECT_EQ(slot.CurrentObjectController.Get(), vehicle);

  ASSERT_TRUE(sw.CallOperation(c.enter));
  city.Frames(2);
  EXPECT_TRUE(city.Director().IsDriving);
  EXPECT_EQ(city.Director().Player.Get(), vehicle);
  EXPECT_FALSE(city.Player().ActiveSelf());
  EXPECT_TRUE(city.Player().IsChildOf(*vehicle)) << "seated in the vehicle";
  EXPECT_FALSE(sw.playerControls->ActiveSelf());
  EXPECT_FALSE(sw.playerCam->ActiveSelf());
  EXPECT_TRUE(slot.Camera->ActiveSelf());
  EXPECT_TRUE(slot.UIControles->ActiveSelf());
  EXPECT_TRUE(sw.FadingImage->ActiveSelf());
  EXPECT_FALSE(Parked(*vehicle));

  ASSERT_TRUE(sw.CallOperation(c.exit));
  city.Frames(1);
  const Vec3 stood = city.Player().Position();
  EXPECT_FALSE(city.Director().IsDriving);
  EXPECT_TRUE(city.Player().ActiveSelf());
  EXPECT_EQ(city.Player().Parent(), nullptr);
  EXPECT_NEAR(Distance(stood, ExitPointOf(*vehicle)), 0, 0.2f) << "beside the vehicle";
  EXPECT_TRUE(sw.playerControls->ActiveSelf());
  EXPECT_TRUE(sw.playerCam->ActiveSelf());
  EXPECT_FALSE(slot.Camera->ActiveSelf());
  EXPECT_FALSE(slot.UIControles->ActiveSelf());
  EXPECT_TRUE(Parked(*vehicle));
  EXPECT_EQ(city.Director().Player.Get(), vehicle) << "the director keeps the last vehicle";
  EXPECT_TRUE(city.Director().TPSPlayerTriggers->ActiveSelf());

  // Standing where he got out, he can get in again.
  city.Frames(3);
  EXPECT_TRUE(slot.EnterButton->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, VehicleSwitching,
    ::testing::Values(
        VehicleCase{"Car", "Vehicles/GangCar", ControllesSwitcher::kCar, "CarEnter", "ExitCar"},
        VehicleCase{"Police", "Vehicles/PoliceCar", ControllesSwitcher::kCar, "CarEnter",
                    "ExitCar"},
        VehicleCase{"Ambulance", "Vehicles/Ambulance", ControllesSwitcher::kCar, "CarEnter",
                    "ExitCar"},
        VehicleCase{"FireTruck", "Vehicles/FireTruck", ControllesSwitcher::kCar, "CarEnter",
                    "ExitCar"},
        VehicleCase{"Bike", "Vehicles/Bike", ControllesSwitcher::kBike, "EnterBike", "ExitBike"},
        VehicleCase{"Tank", "Vehicles/Tank", ControllesSwitcher::kTank, "EnterTank", "ExitTank"},
        VehicleCase{"Helicopter", "Vehicles/Helicopter", ControllesSwitcher::kHeli, "EnterHeli",
                    "ExitHeli"}),
    [](const ::testing::TestParamInfo<VehicleCase>& info) { return info.param.name; });

int LiveTraffic(World& world) {
  std::vector<pkg::TrafficVehicle*> cars;
  world.FindAllOfType(cars);
  return static_cast<int>(cars.size());
}

int DrivableCars(World& world) {
  std::vector<TankEnterExit*> cars;
  world.FindAllOfType(cars);
  int n = 0;
  for (TankEnterExit* k : cars) n += k->isPhysicsCar;
  return n;
}

class GangCityVehicles : public ::testing::Test {
 protected:
  FreshStatics fresh;
  GangCityRun city{STEELCITY_SOURCE_DIR "/content"};
};

// Only the trigger group of the car's own kind shows while it is driven.
TEST_F(GangCityVehicles, EachCarKindShowsItsOwnTriggerGroup) {
  ASSERT_EQ(city.error, "");
  GamePlayMissions& d = city.Director();
  struct Kind {
    const char* car;
    SceneObject* group;
  } kinds[] = {{"Vehicles/GangCar", d.CarMissionTriggers.Get()},
               {"Vehicles/PoliceCar", d.PoliceTriggers.Get()},
               {"Vehicles/Ambulance", d.AmbulanceTriggers.Get()},
               {"Vehicles/FireTruck", d.FireTruckTriggers.Get()}};
  SceneObject* groups[] = {d.CarMissionTriggers.Get(), d.PoliceTriggers.Get(),
                           d.AmbulanceTriggers.Get(), d.FireTruckTriggers.Get(),
                           d.BikeMissionTriggers.Get()};
  for (const Kind& k : kinds) {
    city.StandAt(ExitPointOf(*city.At(k.car)));
    city.Switcher().CarEnter();
    city.Frames(1);
    for (SceneObject* g : groups) EXPECT_EQ(g->ActiveSelf(), g == k.group) << k.car;
    EXPECT_FALSE(d.TPSPlayerTriggers->ActiveSelf());
    city.Switcher().ExitCar();
    city.Frames(1);
    for (SceneObject* g : groups) EXPECT_FALSE(g->ActiveSelf()) << k.car << " left";
    EXPECT_TRUE(d.TPSPlayerTriggers->ActiveSelf());
  }
}

// The car camera takes the distance and height of the car's record.
TEST_F(GangCityVehicles, TheCarCameraFollowsTheRecordOfTheCar) {
  ASSERT_EQ(city.error, "");
  city.StandAt(ExitPointOf(*city.At("Vehicles/FireTruck")));
  city.Switcher().CarEnter();
  auto* cam = city.At("VehicleCams/CarCam")->GetComponent<pkg::CarCamera>();
  EXPECT_EQ(cam->distance, 10);
  EXPECT_EQ(cam->height, 3);
  EXPECT_EQ(cam->playerCar->Object().Name(), "FireTruck");
}

// While he drives, nothing else offers itself, and an entry with nothing in reach does
// nothing at all.
TEST_F(GangCityVehicles, WhileDrivingNoOtherVehicleOffersItself) {
  ASSERT_EQ(city.error, "");
  ControllesSwitcher& sw = city.Switcher();
  city.StandAt(ExitPointOf(*city.At("Vehicles/GangCar")));
  sw.CarEnter();
  city.Frames(2);
  // The car driven up to the bike: the bike's enter button stays hidden.
  SceneObject* car = city.At("Vehicles/GangCar");
  car->SetPosition(ExitPointOf(*city.At("Vehicles/Bike")) + Vec3{-1.5f, 0, 0});
  city.Frames(4);
  EXPECT_FALSE(sw.SlotAt(ControllesSwitcher::kBike)->EnterButton->ActiveSelf());
  EXPECT_FALSE(sw.SlotAt(ControllesSwitcher::kTank)->EnterButton->ActiveSelf());
  // No tank was ever in reach: entering one is a no-op.
  sw.EnterTank();
  city.Frames(1);
  EXPECT_EQ(city.Director().Player.Get(), car);
  EXPECT_TRUE(city.At("VehicleCams/CarCam")->ActiveSelf());
  EXPECT_FALSE(city.At("VehicleCams/TankCam")->ActiveSelf());
}

TEST_F(GangCityVehicles, ATakenOverTrafficCarBecomesOneDrivableCopy) {
  ASSERT_EQ(city.error, "");
  World& world = city.GetWorld();
  EXPECT_EQ(LiveTraffic(world), 30);
  const int cars = DrivableCars(world);
  SceneObject* traffic = city.At("TrafficHolder/Car0_0");
  ASSERT_NE(traffic, nullptr);
  traffic->GetComponent<pkg::TrafficVehicle>()->cruiseSpeed = 0;
  city.Seconds(1);
  const Vec3 at = traffic->Position();
  city.StandAt(at + traffic->Right() * 2.6f);
  ControllesSwitcher& sw = city.Switcher();
  EXPECT_TRUE(sw.AICar);
  EXPECT_TRUE(sw.SlotAt(ControllesSwitcher::kCar)->EnterButton->ActiveSelf());

  sw.CarEnter();
  EXPECT_FALSE(traffic->ActiveSelf()) << "the traffic car is retired";
  SceneObject* copy = sw.SlotAt(ControllesSwitcher::kCar)->CurrentObjectController.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, traffic);
  EXPECT_NEAR(copy->Position().x, at.x, 0.01f);
  EXPECT_NEAR(copy->Position().z, at.z, 0.01f);
  EXPECT_NEAR(copy->Position().y, ControllesSwitcher::kSpawnHeight, 0.01f);
  EXPECT_FALSE(sw.AICar);
  EXPECT_EQ(city.Director().Player.Get(), copy);
  EXPECT_TRUE(city.Director().IsDriving);
  city.Seconds(2);
  EXPECT_EQ(LiveTraffic(world), 29);
  EXPECT_EQ(DrivableCars(world), cars + 1) << "one copy, no duplicate";
  EXPECT_LT(copy->Position().y, 0.5f) << "the copy has settled on the street";

  // Leaving and getting back in takes the same copy again, not a new one.
  sw.ExitCar();
  city.Frames(4);
  EXPECT_EQ(sw.PrevCar.Get(), copy);
  sw.CarEnter();
  city.Frames(2);
  EXPECT_EQ(DrivableCars(world), cars + 1);
  EXPECT_EQ(city.Director().Player.Get(), copy);
}

TEST_F(GangCityVehicles, TheGaragePadHandsOutAFreshCarEachVisit) {
  ASSERT_EQ(city.error, "");
  World& world = city.GetWorld();
  const int cars = DrivableCars(world);
  city.StandAt(city.At("Vehicles/GaragePad")->Position());
  EXPECT_TRUE(city.Director().IsDriving);
  SceneObject* first = city.Director().Player.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "GangCar");
  EXPECT_NE(first, city.At("Vehicles/GangCar"));
  EXPECT_FALSE(city.Switcher().IsTPSPlayer) << "the request is spent";
  EXPECT_EQ(DrivableCars(world), cars + 1);
}

TEST_F(GangCityVehicles, TheHelicopterLiftsOffFliesAndLandsAgain) {
  ASSERT_EQ(city.error, "");
  SceneObject* heli = city.At("Vehicles/Helicopter");
  auto* rotor = heli->GetComponent<pkg::HelicopterController>();
  city.StandAt(ExitPointOf(*heli));
  city.Switcher().EnterHeli();
  InputState& input = GetInput(city.GetWorld());
  input.SetKey("Space", true);
  city.Seconds(1);
  EXPECT_LT(heli->Position().y, 0.05f) << "no lift before the rotor is up to speed";
  city.Seconds(3);
  EXPECT_GT(rotor->EngineForce, 0.99f);
  EXPECT_GT(heli->Position().y, 8);
  input.SetKey("Space", false);
  input.SetAxis("Vertical", 1);
  const Vec3 hover = heli->Position();
  city.Seconds(1);
  EXPECT_GT(Distance(heli->Position(), hover), 15) << "pitched forward it flies";
  EXPECT_NEAR(heli->Position().y, hover.y, 0.01f) << "and holds its height";
  input.SetAxis("Vertical", 0);
  input.SetKey("LeftShift", true);
  city.Seconds(6);
  EXPECT_TRUE(rotor->IsGrounded());
  const Vec3 landed = heli->Position();
  input.SetAxis("Vertical", 1);
  city.Seconds(1);
  EXPECT_LT(Distance(heli->Position(), landed), 0.01f) << "landed, it does not slide";
  input.SetKey("LeftShift", false);
  input.SetAxis("Vertical", 0);
}

// Left in the air, the helicopter settles on the ground below and the gangster lands beside.
TEST_F(GangCityVehicles, AHelicopterLeftInTheAirSettlesOnTheGround) {
  ASSERT_EQ(city.error, "");
  SceneObject* heli = city.At("Vehicles/Helicopter");
  city.StandAt(ExitPointOf(*heli));
  city.Switcher().EnterHeli();
  InputState& input = GetInput(city.GetWorld());
  input.SetKey("Space", true);
  city.Seconds(4);
  input.SetKey("Space", false);
  ASSERT_GT(heli->Position().y, 8);
  city.Switcher().ExitHeli();
  EXPECT_NEAR(heli->Position().y, 0, 0.05f);
  city.Seconds(1);
  EXPECT_NEAR(city.Player().Position().y, 0, 0.05f);
  EXPECT_NEAR(Distance(city.Player().Position(), ExitPointOf(*heli)), 0, 0.2f);
  city.Frames(3);
  EXPECT_TRUE(city.Switcher().SlotAt(ControllesSwitcher::kHeli)->EnterButton->ActiveSelf())
      << "he can fly it again";
}

// During a mission the street is cleared while he drives; leaving a police car keeps it clear
// (the police rescue goes on on foot), leaving any other car brings the traffic back.
TEST_F(GangCityVehicles, LeavingACarDuringAMissionBringsTrafficBackUnlessItIsThePolice) {
  ASSERT_EQ(city.error, "");
  city.Seconds(1.2);  // the director finds the traffic a second in
  GamePlayMissions& d = city.Director();
  ASSERT_NE(d.Traffic.Get(), nullptr);
  d.Mission = true;
  struct Case {
    const char* car;
    bool trafficAfterExit;
  } cases[] = {{"Vehicles/PoliceCar", false}, {"Vehicles/GangCar", true}};
  for (const Case& c : cases) {
    SceneObject* car = city.At(c.car);
    city.StandAt(ExitPointOf(*car));
    city.Switcher().CarEnter();
    EXPECT_FALSE(d.Traffic->ActiveSelf()) << c.car;
    EXPECT_TRUE(car->Child(0)->ActiveSelf()) << "the in-mission marker shows";
    EXPECT_FALSE(d.CarMissionTriggers->ActiveSelf()) << "no trigger group during a mission";
    city.Switcher().ExitCar();
    EXPECT_EQ(d.Traffic->ActiveSelf(), c.trafficAfterExit) << c.car;
    EXPECT_FALSE(d.TPSPlayerTriggers->ActiveSelf()) << "no on-foot group during a mission";
    d.Traffic->SetActive(false);
  }
}

// The menu buttons put him straight into a fresh copy of the scene's car, or on its bike,
// as a garage mission; the bike leaves the copy request standing for the next car.
TEST_F(GangCityVehicles, MenuButtonsDriveAFreshCarOrRideTheBike) {
  ASSERT_EQ(city.error, "");
  SceneObject& holder = city.GetWorld().CreateObject("Garage");
  auto* select = holder.AddComponent<SelectVehicle>();
  select->_vehicle = city.At("Vehicles/GangCar");
  select->vehiclePos = city.At("Vehicles/GarageSpot");
  city.Frames(1);
  ASSERT_EQ(SelectVehicle::instance.Get(), select);
  const int cars = DrivableCars(city.GetWorld());
  select->DriveCar();
  GamePlayMissions& d = city.Director();
  EXPECT_TRUE(d.Mission);
  EXPECT_TRUE(d.GarageMission);
  EXPECT_TRUE(d.IsDriving);
  ASSERT_NE(d.Player.Get(), nullptr);
  EXPECT_NE(d.Player.Get(), select->_vehicle.Get()) << "a copy, not the parked car";
  EXPECT_NEAR(d.Player->Position().x, select->vehiclePos->Position().x, 0.01f);
  EXPECT_NEAR(d.Player->Position().y, ControllesSwitcher::kSpawnHeight, 0.01f);
  EXPECT_EQ(DrivableCars(city.GetWorld()), cars + 1);
  city.Switcher().ExitCar();

  select->_vehicle = city.At("Vehicles/Bike");
  select->DriveBike();
  EXPECT_EQ(d.Player.Get(), city.At("Vehicles/Bike"));
  EXPECT_TRUE(city.At("Canvas/BikeControls")->ActiveSelf());
  EXPECT_TRUE(city.Switcher().IsTPSPlayer) << "the next car entry spawns a copy too";
}

// Flown at a building it stops at the wall instead of passing through.
TEST_F(GangCityVehicles, TheHelicopterDoesNotFlyIntoBuildings) {
  ASSERT_EQ(city.error, "");
  SceneObject* heli = city.At("Vehicles/Helicopter");
  city.StandAt(ExitPointOf(*heli));
  city.Switcher().EnterHeli();
  InputState& input = GetInput(city.GetWorld());
  input.SetKey("Space", true);
  city.Seconds(2.2);
  input.SetKey("Space", false);
  // Low over the plaza, facing east into the block beyond the avenue.
  heli->SetPositionAndRotation(Vec3{20, 4, -20}, Quat::Euler(0, 90, 0));
  input.SetAxis("Vertical", 1);
  city.Seconds(4);
  input.SetAxis("Vertical", 0);
  EXPECT_LT(heli->Position().x, 60) << "it went through the buildings of the next block";
  EXPECT_GT(heli->Position().x, 30) << "it crossed the open avenue";
}

TEST_F(GangCityVehicles, TheTankTurretFollowsTheViewAndTheCannonFires) {
  ASSERT_EQ(city.error, "");
  SceneObject* tank = city.At("Vehicles/Tank");
  city.StandAt(ExitPointOf(*tank));
  city.Switcher().EnterTank();
  auto* gun = tank->GetComponentInChildren<pkg::TankGunController>();
  auto* cam = city.At("VehicleCams/TankCam")->GetComponent<pkg::TankCamera>();
  InputState& input = GetInput(city.GetWorld());
  input.SetAxis("Mouse X", 200);  // 50 degrees of look to the right
  city.Frames(1);
  city.Seconds(2);
  EXPECT_NEAR(DeltaAngle(gun->turret->EulerAngles().y, cam->ViewYaw()), 0, 1);
  EXPECT_NEAR(DeltaAngle(tank->EulerAngles().y, cam->ViewYaw()), 50, 1);
  gun->Fire();
  gun->Fire();
  EXPECT_EQ(gun->ShotsFired(), 1) << "one shell per reload";
  city.Seconds(1.6);
  gun->Fire();
  EXPECT_EQ(gun->ShotsFired(), 2);
}

}  // namespace
}  // namespace sc::game::testing
