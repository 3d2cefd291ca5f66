/*
 * Runs the city car tick by tick and follows its fuel: burning, the warning at forty, the pause
 * when it runs dry, and the ad-free tank that tops itself up. The tests share one loop of setting
 * the tank and the gas, ticking, then reading the car, the fuel display and the time scale. The
 * flags fuelWarning and refillFuel carry state from tick to tick and have to be cleared by whoever
 * refills the car. The last test covers the hold put on the car, which overrides its inputs.
 */
#include <cmath>

#include "city_car_world.h"

namespace sc::game::testing {
namespace {

class CityCarFuel : public CityCarWorld {
 protected:
  // A running car on full gas with a 100 l tank holding `litres`.
  CityCarController& Burning(float litres, float rate) {
    CityCarController& c = Build();
    c.useFuelConsumption = true;
    c.fuelTankCapacity = 100;
    c.fuelTank = litres;
    c.fuelConsumptionRate = rate;
    c.inputs.gas = 1;
    return c;
  }
  // Ticks until the tank is at or below `level` (at most `limit` ticks).
  void BurnTo(float level, int limit = 100000) {
    // Running dry sets the time scale to 0, so the loop also ends there instead of ticking on to
    // the limit.
    for (int i = 0; i < limit && car->fuelTank > level && TimeScale() > 0; ++i) Ticks(1);
  }
};

TEST_F(CityCarFuel, BurnsByEngineSpeedAndTheBarFollowsUnlessItAnimates) {
  CityCarController& c = Burning(100, 10);
  double expected = c.fuelTank;
  for (int i = 0; i < 60; ++i) {
    Ticks(1);
    // Burn follows engine speed: at 5000 rpm and a rate of 10 it is 5 litres a second. The speed
    // is read after the tick, which is why the comparison below is loose.
    expected -= c.EngineRpm() / 10000.0 * c.fuelConsumptionRate * kStep;
  }
  EXPECT_LT(c.fuelTank, 99);
  EXPECT_NEAR(c.fuelTank, expected, 0.05);
  EXPECT_FLOAT_EQ(manager->fuelHud.FuelImageFiller->fillAmount, c.fuelTank / 100);

  manager->fuelHud.fuelbarFill = true;  // a refill animation owns the bar
  manager->fuelHud.fuel = 100;
  manager->fuelHud.currentFill = 0;
  // With the fill at 0 and no fill speed the animation stands still, so a write by the car would
  // show as a nearly full bar.
  manager->fuelHud.fillSpeed = 0;
  Ticks(5);
  EXPECT_FLOAT_EQ(manager->fuelHud.FuelImageFiller->fillAmount, 0)
      << "the car leaves the bar alone";
}

TEST_F(CityCarFuel, WarnsOnceAtFortyThenRunsDryPausesAndStaysEmptyUntilRefilled) {
  CityCarController& c = Burning(41, 200);
  BurnTo(40);
  EXPECT_TRUE(c.fuelWarning);
  EXPECT_TRUE(manager->fuelHud.FuelFillerWarning->ActiveSelf());
  EXPECT_EQ(TimeScale(), 1);
  // Hidden by hand so that a second warning would be visible.
  manager->fuelHud.FuelFillerWarning->SetActive(false);
  Ticks(5);
  EXPECT_FALSE(manager->fuelHud.FuelFillerWarning->ActiveSelf()) << "the warning comes once";

  BurnTo(0.1f);
  EXPECT_TRUE(c.refillFuel);
  EXPECT_TRUE(manager->fuelHud.FuelCompletlyEndrefuleNow->ActiveSelf());
  EXPECT_EQ(TimeScale(), 0);

  // Declining the offer resumes the game; the tank stays pinned however it is topped up.
  world.Time().SetTimeScale(1);
  manager->fuelHud.FuelCompletlyEndrefuleNow->SetActive(false);
  // While refillFuel is set, the car puts the tank back to 0 even after it has been given fuel.
  c.fuelTank = 50;
  Ticks(3);
  EXPECT_EQ(c.fuelTank, 0);
  EXPECT_FALSE(manager->fuelHud.FuelCompletlyEndrefuleNow->ActiveSelf());
  const float coasting = c.Speed();
  Ticks(25);
  EXPECT_LT(c.Speed(), coasting) << "an empty car has no drive";

  // A refill takes all three: both flags cleared and the tank filled.
  c.refillFuel = false;
  c.fuelWarning = false;
  c.fuelTank = 100;
  c.fuelConsumptionRate = 1;
  const float refilled = c.Speed();
  Ticks(25);
  EXPECT_GT(c.fuelTank, 99);
  EXPECT_LT(c.fuelTank, 100);
  EXPECT_GT(c.Speed(), refilled);
}

TEST_F(CityCarFuel, TheAdFreeTankReturnsToEightyAtFortyWithoutAWarning) {
  // Comes before the car is built, since the car copies the flag when it is created.
  InstallAds().withoutAds = true;
  CityCarController& c = Burning(45, 200);
  EXPECT_TRUE(c.isWithOutAds) << "copied from the ad service on creation";
  float lowest = c.fuelTank;
  for (int i = 0; i < 2000; ++i) {
    Ticks(1);
    lowest = std::fmin(lowest, c.fuelTank);
  }
  // The tank jumps to 80 before a tick can end at forty or below, so neither the warning nor the
  // pause is reached.
  EXPECT_GT(lowest, 40);
  EXPECT_FALSE(c.fuelWarning);
  EXPECT_FALSE(c.refillFuel);
  EXPECT_FALSE(manager->fuelHud.FuelFillerWarning->ActiveSelf());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_GE(manager->fuelHud.FuelImageFiller->fillAmount, 0.39f)
      << "the bar keeps showing the tank";
}

TEST_F(CityCarFuel, TheLevelCompleteHoldStopsTheCarWhateverItIsAskedToDo) {
  CityCarController& c = Build();
  c.inputs.gas = 1;
  Ticks(150);
  ASSERT_GT(c.Speed(), 30);
  SetCarHeld(&c.Object(), true);
  // Gas is pressed again after the hold; the next tick has to clear it and pull the handbrake.
  c.inputs.gas = 1;
  c.inputs.steer = 1;
  Ticks(1);
  EXPECT_EQ(c.inputs.gas, 0);
  EXPECT_EQ(c.inputs.steer, 0);
  EXPECT_EQ(c.inputs.handbrake, 1);
  float yaw = c.Object().EulerAngles().y;
  c.inputs.gas = 1;  // a script writing between frames does not get through either
  c.inputs.steer = 1;
  Ticks(250);
  EXPECT_EQ(c.Speed(), 0);
  EXPECT_EQ(c.Object().EulerAngles().y, yaw);

  SetCarHeld(&c.Object(), false);
  // Releasing the hold is followed by fresh inputs, because the handbrake was left at 1.
  c.inputs = {};
  c.inputs.gas = 1;
  Ticks(25);
  EXPECT_GT(c.Speed(), 0);
}

}  // namespace
}  // namespace sc::game::testing
