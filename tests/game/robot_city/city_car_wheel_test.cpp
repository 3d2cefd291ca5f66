/*
 * Drives a car past drift speed, steers it and checks when drift points and the drift HUD come and
 * go. The fixture builds the car, hangs a reporting and a silent wheel under it, then accelerates
 * for 200 ticks. From there the tests advance in ticks: a tick spent drifting adds to the
 * manager's drift score and shows the HUD, and the end of a drift starts the countdown to hiding
 * it.
 */
#include "game/robot_city/city_car_wheel.h"
#include "city_car_world.h"

namespace sc::game::testing {
namespace {

// A car at speed with its reporting wheel and a silent one.
class DriftWorld : public CityCarWorld {
 protected:
  DriftWorld() {
    // Build() has to come first: Wheel() parents its object to car, which is null until then.
    CityCarController& c = Build();
    reporting = Wheel("FrontLeft", true);
    silent = Wheel("RearRight", false);
    c.inputs.gas = 1;
    Ticks(200);
  }
  CityCarWheel* Wheel(const char* name, bool reports) {
    auto* w = world.CreateObject(name, &car->Object()).AddComponent<CityCarWheel>();
    w->onlySendFromThisObj = reports;
    return w;
  }
  bool HudShown() const { return manager->driftScore.DriftParentObj->ActiveSelf(); }

  CityCarWheel* reporting = nullptr;
  CityCarWheel* silent = nullptr;
};

TEST_F(DriftWorld, EveryDriftFrameScoresOnceAndTheHudHidesASecondAfter) {
  ASSERT_GT(car->Speed(), CityCarWheel::kDriftSpeed);
  EXPECT_EQ(manager->driftScore.points, 0) << "driving straight is no drift";
  car->inputs.steer = 1;
  Ticks(1);
  ASSERT_GT(reporting->TotalSlip(), CityCarWheel::kDriftSlip);
  EXPECT_TRUE(HudShown());
  const int first = manager->driftScore.points;
  EXPECT_EQ(first, 1) << "one wheel reports";
  Ticks(10);
  EXPECT_EQ(manager->driftScore.points, first + 10);

  car->inputs.steer = 0.1f;  // too light a steer, whatever the tyres do
  Ticks(45);
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(manager->driftScore.points, first + 10);
  Ticks(10);
  EXPECT_FALSE(HudShown());

  // The finished hide stays pending until the next drift: nothing hides the HUD again.
  manager->driftScore.DriftParentObj->SetActive(true);
  Ticks(100);
  EXPECT_TRUE(HudShown());
  car->inputs.steer = -1;
  Ticks(1);
  car->inputs.steer = 0;
  Ticks(60);
  EXPECT_FALSE(HudShown()) << "a new drift arms a new hide";
}

TEST_F(DriftWorld, ADriftThatGoesOnCancelsThePendingHide) {
  car->inputs.steer = 1;
  Ticks(5);
  car->inputs.steer = 0;
  // These 40 idle ticks are too few to hide the HUD. With the 45 after the second drift they make
  // 85, so a countdown that resumed instead of restarting would fail here.
  Ticks(40);
  car->inputs.steer = 1;
  Ticks(20);
  car->inputs.steer = 0;
  Ticks(45);
  EXPECT_TRUE(HudShown()) << "the hide counts from the end of the last drift";
  Ticks(10);
  EXPECT_FALSE(HudShown());
}

TEST_F(DriftWorld, DisablingTheWheelHidesTheHudAndStopsScoring) {
  car->inputs.steer = 1;
  Ticks(5);
  ASSERT_TRUE(HudShown());
  reporting->SetEnabled(false);
  EXPECT_FALSE(HudShown());
  const int points = manager->driftScore.points;
  Ticks(10);
  EXPECT_EQ(manager->driftScore.points, points);
  EXPECT_FALSE(HudShown());
}

TEST_F(DriftWorld, ASlowCarDoesNotDrift) {
  car->inputs = {};
  // Dividing by 3.6 turns km/h into m/s, so the car starts 1 m/s under the threshold while full
  // steer and handbrake ask for slip.
  car->SetForwardSpeed(CityCarWheel::kDriftSpeed / 3.6f - 1);
  car->inputs.steer = 1;
  car->inputs.handbrake = 1;
  Ticks(5);
  EXPECT_EQ(manager->driftScore.points, 0);
  EXPECT_FALSE(HudShown());
}

}  // namespace
}  // namespace sc::game::testing
