/*
 * Lets an AI driver steer a car through a stepped world and judges it by speed, distance and the
 * corner it is heading for. The fixture puts both components on one object, the car first. Each
 * test hands over a list of corners, steps the world, and compares the car's speed with fixed
 * limits or with the driver's own settings.
 */
#include <cmath>

#include "packages/car_physics/car_ai_controller.h"
#include "packages/car_physics/car_controller.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class CarAITest : public StandInWorld {
 protected:
  CarAITest() {
    SceneObject& o = world.CreateObject("AI");
    car = o.AddComponent<CarController>();
    ai = o.AddComponent<CarAIController>();
  }
  float GroundDistanceTo(Vec3 p) const {
    Vec3 d = p - car->Object().Position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
  CarController* car = nullptr;
  CarAIController* ai = nullptr;
};

TEST_F(CarAITest, DrivesAPathOfCornersTurningBothWaysAndStopsAtTheEnd) {
  EXPECT_TRUE(car->externalController) << "the AI takes the pedals";
  // North, then a right turn east, then a left turn north again.
  const Vec3 path[] = {{0, 0, 60}, {60, 0, 60}, {60, 0, 120}};
  ai->SetCorners(path, 3);
  float topSpeed = 0;
  int turnedAt = -1;
  for (int frame = 0; frame < 2000 && ai->HasPath(); ++frame) {
    Frames(1);
    topSpeed = std::fmax(topSpeed, car->Speed());
    // Holds the first frame in which corner 0 counts as passed. It stays -1 if that doesn't
    // happen, which fails the check below.
    if (turnedAt < 0 && ai->NextCorner() == 1) turnedAt = frame;
  }
  EXPECT_FALSE(ai->HasPath()) << "every corner passed";
  EXPECT_GT(turnedAt, 0);
  EXPECT_GT(topSpeed, ai->cornerSpeed) << "faster on the straights than in the turns";
  EXPECT_LE(topSpeed, ai->cruiseSpeed + 3);
  Seconds(5);
  EXPECT_LT(car->Speed(), 1) << "comes to rest at the last corner";
  EXPECT_LT(GroundDistanceTo(path[2]), ai->cornerRadius + 8);
}

TEST_F(CarAITest, SlowsBeforeASharpTurnButNotBeforeAStraightOn) {
  struct Row {
    const char* what;
    Vec3 after;  // the corner after the one at (0, 0, 80)
    bool slows;
  };
  const Row rows[] = {{"right angle", {80, 0, 80}, true}, {"straight on", {0, 0, 200}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Both rows share one car, so place, heading and speed are reset; otherwise the second row
    // would start where the first one ended.
    car->Object().SetPosition({0, 0, 0});
    car->Object().SetRotation(Quat::Identity());
    car->SetForwardSpeed(0);
    const Vec3 path[] = {{0, 0, 80}, row.after};
    ai->SetCorners(path, 2);
    float speedNearCorner = 0;
    for (int frame = 0; frame < 1000 && ai->NextCorner() == 0; ++frame) {
      Frames(1);
      // Overwritten in each frame close to the corner, so the value kept is the last speed
      // measured there before the driver moves on to the next one.
      if (ai->DistanceToNextCorner() < ai->cornerRadius + 3) speedNearCorner = car->Speed();
    }
    if (row.slows) {
      EXPECT_LT(speedNearCorner, ai->cornerSpeed + 12);
    } else {
      EXPECT_GT(speedNearCorner, ai->cruiseSpeed - 8);
    }
  }
}

TEST_F(CarAITest, StopBrakesToAHalt) {
  const Vec3 path[] = {{0, 0, 300}};
  ai->SetCorners(path, 1);
  Seconds(6);
  // Makes sure the car is really moving, so that the low speed at the end comes from Stop.
  ASSERT_GT(car->Speed(), 30);
  ai->Stop();
  Seconds(6);
  EXPECT_LT(car->Speed(), 1);
  EXPECT_FALSE(ai->HasPath());
}

}  // namespace
}  // namespace sc::pkg::test
