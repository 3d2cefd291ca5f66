/*
 * Drives the car package through simulated ticks of 0.02 s and compares what a car reports with
 * how it moved. A test writes to a car's inputs, steps the world with Frames or Seconds, and then
 * reads speed, gear, revs, fuel or nitro. The first fixture's car has no rigid body; the derived
 * fixture adds physics, ground and cars on dynamic bodies, where collisions and drag also decide
 * the speed. The camera, the scene manager and the touch controls are tested on top of the same
 * cars.
 */
#include <cmath>

#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/car_physics/car_settings.h"
#include "packages/car_physics/car_ui_button.h"
#include "packages/car_physics/car_wheel.h"
#include "packages/car_physics/mobile_car_input.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class CarTest : public StandInWorld {
 protected:
  // With scripted true the car is externally controlled and keeps the inputs a test writes. The
  // touch control test passes false, because there the inputs have to come from the HUD.
  CarController& MakeCar(const char* name, bool scripted = true) {
    SceneObject& o = world.CreateObject(name);
    auto* car = o.AddComponent<CarController>();
    car->externalController = scripted;
    return *car;
  }
  // This initializer runs after the base class is built, so world already exists when MakeCar uses
  // it. The world holds the car; this is just a reference to it.
  CarController& car = MakeCar("Car");
};

TEST_F(CarTest, AcceleratesWithGasAndReportsKmhRpmAndGears) {
  EXPECT_TRUE(car.IsEngineRunning());
  car.inputs.gas = 1;
  Seconds(2);
  // The car has not steered, so its whole movement is along z. The distance of one tick divided by
  // 0.02 s must therefore equal the reported speed in m/s.
  float z0 = car.Object().Position().z;
  Frames(1);
  float perTick = car.Object().Position().z - z0;
  EXPECT_NEAR(car.ForwardSpeed(), perTick / 0.02f, 1e-3f);
  EXPECT_NEAR(car.Speed(), car.ForwardSpeed() * 3.6f, 1e-3f);
  EXPECT_GT(car.Speed(), 30);
  EXPECT_GT(car.EngineRpm(), car.minEngineRpm);
  EXPECT_LE(car.EngineRpm(), car.maxEngineRpm);

  int firstGear = car.CurrentGear();
  Seconds(30);
  EXPECT_GT(car.CurrentGear(), firstGear);
  EXPECT_LE(car.Speed(), car.maxSpeed);
  EXPECT_GT(car.Speed(), car.maxSpeed * 0.8f);

  // Clearing the inputs releases the gas before the brake is applied. Ten seconds cover both the
  // stop and the run up to full reverse speed. Speed() is signed and in km/h, and maxReverseSpeed
  // is a negative limit in the same unit, so the two checks below pin the speed to that limit.
  car.inputs = {};
  car.inputs.brake = 1;
  Seconds(10);
  EXPECT_LT(car.ForwardSpeed(), 0) << "holding the brake reverses once stopped";
  EXPECT_GE(car.Speed(), car.maxReverseSpeed - 1e-3f);
  EXPECT_LE(car.Speed(), car.maxReverseSpeed + 1e-3f);
}

TEST_F(CarTest, ADeadEngineOrEmptyTankGivesNoDrive) {
  struct Row {
    const char* what;
    bool engine;
    bool consume;
    float fuel;
  };
  // Each row takes away one thing: the first still has 62 in the tank, the second leaves the
  // engine on.
  const Row rows[] = {{"engine off", false, false, 62}, {"empty tank", true, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CarController& c = MakeCar(row.what);
    Frames(1);
    if (!row.engine) c.KillEngine();
    c.useFuelConsumption = row.consume;
    c.fuelTank = row.fuel;
    c.inputs.gas = 1;
    Seconds(2);
    EXPECT_EQ(c.Speed(), 0);
  }
}

TEST_F(CarTest, FuelDrainsOnlyWhileConsumptionIsOnAndByEngineSpeed) {
  car.inputs.gas = 1;
  Seconds(2);
  EXPECT_EQ(car.fuelTank, 62) << "consumption off";

  car.useFuelConsumption = true;
  car.fuelConsumptionRate = 10;
  // The expected drain is summed tick by tick, since the revs change while the car accelerates. At
  // 5000 rpm and a rate of 10 a tick burns 0.5 * 10 * 0.02 = 0.1. The revs are read after the
  // tick, so the sum may differ slightly from the tank, hence the tolerance of 0.05.
  double expected = car.fuelTank;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    expected -= car.EngineRpm() / 10000.0 * car.fuelConsumptionRate * 0.02;
  }
  EXPECT_LT(car.fuelTank, 61);
  EXPECT_NEAR(car.fuelTank, expected, 0.05);

  car.KillEngine();
  // The first second lets the revs run down, as fuel burns by engine speed. The tank is measured
  // after that and must then stay exactly the same.
  Seconds(1);
  float stopped = car.fuelTank;
  Seconds(1);
  EXPECT_EQ(car.fuelTank, stopped) << "an engine at rest burns nothing";
}

TEST_F(CarTest, NitroBoostsDrainsAndRegeneratesOnlyAfterItsTimer) {
  car.useNitro = true;
  car.inputs.gas = 1;
  car.inputs.boost = 1;
  Seconds(1);
  EXPECT_TRUE(car.IsBoosting());
  EXPECT_NEAR(car.nitroTank, 100 - car.nitroConsumption, 0.6f);
  float boostedSpeed = car.Speed();

  car.inputs.boost = 0;
  // One tick is needed for the car to see the released boost; the regeneration delay is measured
  // from about here.
  Frames(1);
  EXPECT_FALSE(car.IsBoosting());
  float drained = car.nitroTank;
  Seconds(car.nitroRegenerationDelay - 0.1);
  EXPECT_EQ(car.nitroTank, drained) << "no refill before the timer runs out";
  // The wait before stopped 0.1 s short of the delay, so 1.1 s is that remainder plus one full
  // second of refilling.
  Seconds(1.1);
  EXPECT_NEAR(car.nitroTank, drained + car.nitroRegenerationRate * 1.0f, 0.6f);
  Seconds(10);
  EXPECT_EQ(car.nitroTank, 100);

  // The comparison car also gets exactly one second of full gas from a standstill, so the boost is
  // the difference between the two speeds.
  CarController& plain = MakeCar("Plain");
  plain.inputs.gas = 1;
  Seconds(1);
  EXPECT_GT(boostedSpeed, plain.Speed()) << "a boosted second beats a plain one";
}

TEST_F(CarTest, HardCorneringAtSpeedSlidesTheWheels) {
  SceneObject& wheelObject = world.CreateObject("Wheel", &car.Object());
  auto* wheel = wheelObject.AddComponent<CarWheel>();
  // The wheel finds its car through the parent object as soon as it is added, before a tick has
  // run.
  ASSERT_EQ(wheel->car.Get(), &car);
  car.inputs.gas = 1;
  Seconds(4);
  EXPECT_LT(wheel->TotalSlip(), 0.03f) << "straight at speed";
  car.inputs.steer = 1;
  // A single tick of full steering has to lift the slip over the same 0.03 that four seconds of
  // straight driving stayed under.
  Frames(1);
  EXPECT_GT(wheel->TotalSlip(), 0.03f);
  EXPECT_GT(car.Object().EulerAngles().y, 0) << "turns right";
}

TEST_F(CarTest, AKinematicBodyHoldsTheCarStill) {
  InstallPhysics(world);
  SceneObject& o = world.CreateObject("DisplayCar");
  auto* body = o.AddComponent<RigidBody>();
  body->SetKinematic(true);  // already live: fields are read only when a body goes live
  o.AddComponent<BoxCollider>()->size = {2, 1, 4};
  auto* parked = o.AddComponent<CarController>();
  parked->externalController = true;
  parked->inputs.gas = 1;
  Seconds(1);
  EXPECT_EQ(o.Position(), Vec3::Zero());
  EXPECT_EQ(parked->Speed(), 0);
}

// A car on a dynamic body over a static ground slab whose top is at y = 0.
class DynamicCarTest : public CarTest {
 protected:
  // The base fixture's car already exists at this point. It has no body, and these tests leave its
  // inputs alone; the cars they drive come from MakeBodyCar.
  DynamicCarTest() {
    InstallPhysics(world);
    SceneObject& ground = world.CreateObject("Ground");
    ground.SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  }
  // The box is 1 high, so a car resting on the ground has its centre at y = 0.5. Each call points
  // body at the newest car, so a test that makes several must use body before it makes the next
  // one.
  CarController& MakeBodyCar(Vec3 at) {
    SceneObject& o = world.CreateObject("BodyCar");
    o.SetPosition(at);
    body = o.AddComponent<RigidBody>();
    body->SetMass(1200);
    body->SetConstraints(kFreezeRotation);  // the car frees the yaw it steers with
    o.AddComponent<BoxCollider>()->SetSize({2, 1, 4});
    auto* c = o.AddComponent<CarController>();
    c->externalController = true;
    return *c;
  }
  RigidBody* body = nullptr;
};

TEST_F(DynamicCarTest, ADynamicCarFallsOntoTheGroundStaysUprightAndDrives) {
  CarController& c = MakeBodyCar({0, 5, 0});
  // A fall of 4.5 m takes about one second under normal gravity, which leaves time to settle
  // before the car drives off.
  Seconds(2);
  EXPECT_NEAR(c.Object().Position().y, 0.5f, 0.05f) << "rests on the ground";
  c.inputs.gas = 1;
  c.inputs.steer = 0.3f;
  Seconds(3);
  EXPECT_GT(c.Speed(), 30);
  EXPECT_NEAR(body->Velocity().Length(), c.ForwardSpeed(), 0.2f) << "the body carries the speed";
  // A dot product of 0.999 allows a tilt of roughly 2.5 degrees.
  EXPECT_GT(Dot(c.Object().Up(), Vec3::Up()), 0.999f) << "pitch and roll stay locked";
  EXPECT_GT(c.Object().EulerAngles().y, 5) << "steering right turns the body right";
  float before = body->Velocity().Length();
  // No tick runs between the push and the next check, so AddForwardVelocity has to change the
  // body's velocity at once.
  c.AddForwardVelocity(5);
  EXPECT_NEAR(body->Velocity().Length(), before + 5, 0.01f) << "a push reaches the body";
  EXPECT_NEAR(c.Object().Position().y, 0.5f, 0.05f);
}

TEST_F(DynamicCarTest, DrivingIntoABuildingStopsTheCar) {
  SceneObject& wall = world.CreateObject("Building");
  wall.SetPosition({0, 2, 25});
  wall.AddComponent<BoxCollider>()->SetSize({20, 4, 2});
  CarController& c = MakeBodyCar({0, 0.5f, 0});
  c.inputs.gas = 1;
  Seconds(2);
  EXPECT_GT(c.Speed(), 30);
  Seconds(4);
  // The wall is 2 thick around z = 25, so its near face is at 24. The car is 4 long, which puts
  // its centre at 22 when the nose touches.
  EXPECT_LT(c.Object().Position().z, 24 - 2 + 0.1f) << "held at the wall";
  EXPECT_GT(c.Object().Position().z, 20);
  EXPECT_LT(c.Speed(), 1) << "the speed collapses to what the body does";
}

TEST_F(DynamicCarTest, HeavyDragStopsARollingParkedCar) {
  struct Row {
    float drag;
    bool stops;
  };
  const Row rows[] = {{0.01f, false}, {10, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.drag);
    // The car of the first row stays in the world, so the two rows drive 40 m apart and cannot
    // meet.
    CarController& c = MakeBodyCar({row.stops ? 20.0f : -20.0f, 0.5f, 0});
    Frames(1);
    body->SetDrag(row.drag);
    c.KillEngine();
    // The speed is set in m/s, so 15 is 54 km/h. With the engine off and no inputs, the drag of
    // the row decides whether the car is still rolling after three seconds. The light row is then
    // checked in m/s, the heavy one in km/h.
    c.SetForwardSpeed(15);
    Seconds(3);
    if (row.stops) {
      EXPECT_LT(c.Speed(), 0.1f);
      Seconds(4);
      EXPECT_TRUE(c.IsAsleep()) << "a car at rest lets its body sleep";
    } else {
      EXPECT_GT(c.ForwardSpeed(), 12);
      EXPECT_FALSE(c.IsAsleep());
    }
  }
}

TEST_F(CarTest, TheCameraFollowsBehindAndAboveItsCar) {
  auto* camera = world.CreateObject("CarCam").AddComponent<CarCamera>();
  camera->SetTarget(&car);
  Vec3 behind = car.Object().Position() + Vec3{0, camera->height, -camera->distance};
  // No tick has run since SetTarget, so the camera must jump to its place behind the car rather
  // than glide there.
  EXPECT_LT(Distance(camera->Object().Position(), behind), 1e-4f);
  car.inputs.gas = 1;
  Seconds(3);
  Vec3 carPos = car.Object().Position();
  EXPECT_GT(carPos.z, 20);
  EXPECT_NEAR(camera->Object().Position().z, carPos.z - camera->distance, 0.01f);
  EXPECT_NEAR(camera->Object().Position().y, camera->height, 0.01f);
  Vec3 look = (carPos + Vec3{0, camera->lookHeight, 0}) - camera->Object().Position();
  EXPECT_LT(Angle(camera->Object().Forward(), look), 0.1f);
}

TEST_F(CarTest, TheSceneManagerSwitchesThePlayersCarAndForgetsADestroyedOne) {
  auto* manager = world.CreateObject("CarManager").AddComponent<CarSceneManager>();
  CarController& other = MakeCar("Other");
  EXPECT_EQ(manager->ActivePlayerVehicle(), nullptr);
  manager->SetActivePlayerVehicle(&car);
  EXPECT_EQ(manager->ActivePlayerVehicle(), &car);
  manager->SetActivePlayerVehicle(&other);
  EXPECT_EQ(manager->ActivePlayerVehicle(), &other);
  world.Destroy(&other.Object());
  // The manager is asked a tick after the destruction, and must then give null rather than the old
  // pointer.
  Frames(1);
  EXPECT_EQ(manager->ActivePlayerVehicle(), nullptr);
}

TEST_F(CarTest, TouchControlsDriveThePlayersCarInTheChosenSteeringMode) {
  SceneObject& hud = world.CreateObject("Hud");
  auto* touch = hud.AddComponent<MobileCarInput>();
  auto* gas = world.CreateObject("Gas", &hud).AddComponent<CarUiButton>();
  auto* right = world.CreateObject("Right", &hud).AddComponent<CarUiButton>();
  touch->gasButton = gas;
  touch->rightButton = right;
  world.CreateObject("CarManager").AddComponent<CarSceneManager>();
  CarController& driven = MakeCar("Driven", false);
  Frames(1);

  gas->OnPress();
  right->OnPress();
  // The button, the wheel and later the tilt axis all give different values at the same time, so
  // the steering that arrives shows which source the chosen mode reads.
  touch->steeringWheelInput = -0.5f;
  Frames(1);
  EXPECT_EQ(driven.inputs.gas, 1);
  EXPECT_EQ(driven.inputs.steer, 1) << "buttons steer by default";
  GetCarSettings(world).mobileInputMode = MobileInputMode::SteeringWheel;
  Frames(1);
  EXPECT_EQ(driven.inputs.steer, -0.5f);
  input->SetAxis("Tilt", 0.25f);
  GetCarSettings(world).mobileInputMode = MobileInputMode::Tilt;
  Frames(1);
  // Tilt steering is twice the axis: 0.25 becomes 0.5.
  EXPECT_EQ(driven.inputs.steer, 0.5f);

  driven.SetCanControl(false);
  Frames(1);
  EXPECT_EQ(driven.inputs.gas, 0);
  // Control is given back before the HUD is hidden, so the zero gas that follows can come only
  // from the hidden controls. The gas button itself was never released. The car keeps rolling,
  // because its inputs are cleared but not its speed.
  driven.SetCanControl(true);
  hud.SetActive(false);
  Frames(1);
  EXPECT_EQ(driven.inputs.gas, 0) << "hidden controls read as released";
  EXPECT_GT(driven.Speed(), 0);
}

}  // namespace
}  // namespace sc::pkg::test
