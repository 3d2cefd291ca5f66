#include <cmath>

#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/wheel_spin.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class WheelSpinTest : public StandInWorld {
 protected:
  WheelSpin& MakeWheel(const char* name, bool steers) {
    SceneObject& o = world.CreateObject(name);
    o.SetParent(&car.Object(), false);
    o.SetLocalEulerAngles({0, 0, -90});  // a cylinder laid on its side: axle across the car
    auto* wheel = o.AddComponent<WheelSpin>();
    wheel->radius = 0.5f;
    wheel->steers = steers;
    return *wheel;
  }
  CarController& car = [this]() -> CarController& {
    auto* c = world.CreateObject("Car").AddComponent<CarController>();
    c->externalController = true;
    return *c;
  }();
  WheelSpin& front = MakeWheel("Front", true);
  WheelSpin& rear = MakeWheel("Rear", false);
};

TEST_F(WheelSpinTest, WheelsRollWithTheGroundCoveredAndOnlyFrontWheelsSteer) {
  car.inputs.gas = 1;
  car.inputs.steer = 1;
  Seconds(0.5f);
  car.inputs = {};
  car.SetForwardSpeed(0);
  Frames(3);
  const float rolled = front.RollDegrees();
  EXPECT_GT(rolled, 0);
  EXPECT_FLOAT_EQ(rear.RollDegrees(), rolled) << "both roll the same ground";
  // Standing still, the roll holds and the steering straightens.
  Seconds(1);
  EXPECT_FLOAT_EQ(front.RollDegrees(), rolled);
  EXPECT_NEAR(front.SteerDegrees(), 0, 0.5f);
  EXPECT_EQ(rear.SteerDegrees(), 0);
  // Full lock at a crawl: the front wheel turns to the controller's steering angle.
  car.inputs.steer = -1;
  Seconds(1);
  EXPECT_NEAR(front.SteerDegrees(), -car.maxSteerAngle, 0.5f);
  EXPECT_EQ(rear.SteerDegrees(), 0);
  // The axle stays across the car whatever the roll.
  const Vec3 axle = rear.Object().Rotation() * Vec3::Up();
  const Vec3 across = car.Object().Rotation() * Vec3::Right();
  EXPECT_NEAR(Dot(axle, across), 1, 1e-3f);
}

TEST_F(WheelSpinTest, OneMetreRolledTurnsAWheelOfHalfAMetreAboutOneHundredFifteenDegrees) {
  Frames(1);
  car.Object().SetPosition(car.Object().Position() + car.Object().Forward() * 1.0f);
  Frames(1);
  EXPECT_NEAR(rear.RollDegrees(), 1.0f / 0.5f * 57.29578f, 0.5f);
}

}  // namespace
}  // namespace sc::pkg::test
