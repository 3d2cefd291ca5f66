/*
 * Drives a car straight, then into a slide, then stops it dead, and checks how the wheel's skid
 * mark grows, stays capped and disappears. The test writes car.inputs directly, and SkidTrail sits
 * on the wheel beside the LineRenderer whose points are inspected.
 */
#include "packages/car_physics/skid_trail.h"
#include "engine/render/line_renderer.h"
#include "packages/car_physics/car_controller.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class SkidTrailTest : public StandInWorld {
 protected:
  SkidTrailTest() {
    car.externalController = true;
    car.gripLimit = 2;  // slides at a gentle turn
    wheel.SetParent(&car.Object(), false);
    wheel.SetLocalPosition({0.9f, 0.35f, -1.3f});
    line = wheel.AddComponent<LineRenderer>();
    trail = wheel.AddComponent<SkidTrail>();
    trail->points = 10;
    trail->holdFor = 1;
  }
  // Initialised before the constructor body runs, which needs both objects to parent the wheel.
  CarController& car = *world.CreateObject("Car").AddComponent<CarController>();
  SceneObject& wheel = world.CreateObject("WheelRL");
  LineRenderer* line = nullptr;
  SkidTrail* trail = nullptr;
};

TEST_F(SkidTrailTest, ASlideLeavesAMarkOnTheGroundThatOutlivesItThenGoes) {
  car.inputs.gas = 1;
  Seconds(2);
  EXPECT_EQ(trail->PointCount(), 0) << "no slide, no mark";
  car.inputs.steer = 1;
  Seconds(1);
  ASSERT_GE(car.SidewaysSlip(), trail->minSlip);
  EXPECT_GT(trail->PointCount(), 2);
  EXPECT_LE(trail->PointCount(), trail->points) << "capped";
  for (int i = 0; i < line->PositionCount(); ++i) {
    EXPECT_NEAR(line->GetPosition(i).y, car.Object().Position().y + trail->groundLift, 1e-4f)
        << "on the road, not at the axle";
  }
  // The slide ends here, so the two waits fall on either side of holdFor: 0.5 s is within its 1 s,
  // 1.5 s is past it.
  car.inputs = {};
  car.SetForwardSpeed(0);
  Seconds(0.5f);
  EXPECT_GT(trail->PointCount(), 0) << "it lingers";
  Seconds(1);
  EXPECT_EQ(trail->PointCount(), 0) << "then it is wiped";
}

}  // namespace
}  // namespace sc::pkg::test
