/*
 * Checks the car's nitro: how a tank is spent, when it refills by itself, when the reward offer
 * pauses the game, and how far the forward push goes. Boosting takes both the on-screen button,
 * which sets useNitro, and a boost input, and the tests set both before ticking. The first test
 * follows one car through both charges, the table starts single ticks from chosen tanks, and the
 * last test measures the speed gained in one tick.
 */
#include <cctype>
#include <string>

#include "city_car_world.h"

namespace sc::game::testing {
namespace {

class CityCarNitro : public CityCarWorld {
 protected:
  // Ticks while `nosCount` stays at `charges` (at most `limit` ticks).
  void BoostWhileCharges(int charges, int limit = 1000) {
    // Stops on the very tick the count changes, so the checks that follow see the state that tick
    // left behind.
    for (int i = 0; i < limit && car->nosCount == charges; ++i) Ticks(1);
  }
};

TEST_F(CityCarNitro, TwoChargesGiveOneAutomaticRefillThenTheOfferPausesTheGame) {
  CityCarController& c = Build();
  // At 0.5 a tick the tank would land exactly on five; steps of 0.6 go from 5.2 to 4.6 and pass
  // it.
  c.nitroConsumption = 30;  // 0.6 a tick: the second tank ends just below the floor
  c.inputs.gas = 1;
  c.inputs.boost = 1;
  // Kept to check that the end of a boost restores the car's own value.
  const float ownDownForce = c.downForce;
  Ticks(1);
  nitro->onButtonDown();
  Ticks(1);
  EXPECT_TRUE(c.IsBoosting());
  EXPECT_TRUE(gas->IsPressing());
  EXPECT_TRUE(blur->IsEnabled());
  EXPECT_TRUE(flame->ActiveSelf());
  EXPECT_EQ(c.downForce, CityCarController::kBoostDownForce);
  EXPECT_FLOAT_EQ(manager->fuelHud.NosFiller->fillAmount, 1)
      << "the bar shows the tank before the tick";

  BoostWhileCharges(2);
  EXPECT_EQ(c.nosCount, 1);
  EXPECT_EQ(c.nitroTank, 100) << "the first empty tank refills at once";
  EXPECT_FALSE(c.useNitro) << "the button is let go for the player";
  EXPECT_FALSE(gas->IsPressing());
  EXPECT_FALSE(blur->IsEnabled());
  EXPECT_FALSE(flame->ActiveSelf());
  EXPECT_EQ(manager->fuelHud.NosFiller->fillAmount, 1);
  EXPECT_EQ(c.downForce, ownDownForce);
  EXPECT_EQ(TimeScale(), 1);
  Ticks(10);
  EXPECT_EQ(c.nitroTank, 100) << "nothing spends while the button is up";

  nitro->onButtonDown();
  BoostWhileCharges(1);
  EXPECT_EQ(c.nosCount, 0);
  EXPECT_LT(c.nitroTank, CityCarController::kNitroFloor);
  EXPECT_EQ(TimeScale(), 1);
  // The last charge is used up one tick before the offer appears, so the game is still running
  // above and paused only now.
  Ticks(1);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(manager->fuelHud.NosRewardPopUp->ActiveSelf());
  EXPECT_TRUE(c.isRewardPopUpShow);
  EXPECT_EQ(c.inputs.boost, 0);
  EXPECT_FALSE(c.useNitro);
  EXPECT_FALSE(flame->ActiveSelf());

  // Declined: the game runs on with an empty tank and the offer stays away.
  world.Time().SetTimeScale(1);
  manager->fuelHud.NosRewardPopUp->SetActive(false);
  const float empty = c.nitroTank;
  // Button and boost are both pressed again, yet the empty tank must neither boost nor bring the
  // offer back.
  nitro->onButtonDown();
  c.inputs.boost = 1;
  Ticks(10);
  EXPECT_FALSE(manager->fuelHud.NosRewardPopUp->ActiveSelf());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(c.nitroTank, empty);
  EXPECT_FALSE(c.IsBoosting());
}

// One row of the table: the state before a single tick and what that tick must leave.
struct TankCase {
  const char* what;
  bool adFree;
  float tank;
  float boost;
  float tankAfter;
  bool paused;
  bool nitroStaysOn;
};

class CityCarNitroTank : public CityCarWorld, public ::testing::WithParamInterface<TankCase> {};

// The tank is tested before it is spent. An ad-free 5.5 is first raised to 80 and ends at 79.5,
// while 6 is high enough to be spent and ends at 5.5. Without the ad-free flag, a low tank opens
// the offer even on a light press and loses nothing.
TEST_P(CityCarNitroTank, OneTickFromAGivenTank) {
  const TankCase& row = GetParam();
  CityCarController& c = Build();
  Ticks(1);
  c.isWithOutAds = row.adFree;
  c.nitroTank = row.tank;
  c.inputs.boost = row.boost;
  nitro->onButtonDown();
  Ticks(1);
  EXPECT_NEAR(c.nitroTank, row.tankAfter, 1e-4f);
  EXPECT_EQ(TimeScale(), row.paused ? 0 : 1);
  EXPECT_EQ(manager->fuelHud.NosRewardPopUp->ActiveSelf(), row.paused);
  EXPECT_EQ(c.useNitro, row.nitroStaysOn);
}

// Default consumption: 25 a second, 0.5 a tick.
INSTANTIATE_TEST_SUITE_P(
    Tanks, CityCarNitroTank,
    ::testing::Values(
        TankCase{"exactly five pauses on the offer", false, 5, 1, 5, true, false},
        TankCase{"a light press below five opens the offer", false, 4, 0.3f, 4, true, false},
        TankCase{"a light press above five does nothing", false, 50, 0.5f, 50, false, true},
        TankCase{"a full press spends", false, 50, 1, 49.5f, false, true},
        TankCase{"ad-free below six boosts from 80", true, 5.5f, 1, 79.5f, false, true},
        TankCase{"ad-free below six refills without boost", true, 3, 0.5f, 80, false, true},
        TankCase{"ad-free at six spends", true, 6, 1, 5.5f, false, true}),
    [](const ::testing::TestParamInfo<TankCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p) {
        // Test names may not hold spaces or punctuation, so "ad-free at six spends" becomes
        // "adfreeatsixspends". The cast is needed because isalnum is undefined for negative
        // values.
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

TEST_F(CityCarNitro, TheForwardPushStopsAbove300Kmh) {
  CityCarController& c = Build();
  // The car's own limit is moved well above 301 and both drags are removed, so the nitro push
  // alone changes the speed.
  c.maxSpeed = 400;
  c.rollingResistance = 0;
  c.airDrag = 0;
  Ticks(1);
  struct Row {
    bool adFree;
    float kmh;
    float push;
  };
  const Row rows[] = {{false, 299, 0.4f}, {false, 301, 0}, {true, 299, 0.4f}, {true, 301, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.adFree << " " << row.kmh);
    c.isWithOutAds = row.adFree;
    c.nitroTank = 100;
    c.inputs.boost = 1;
    nitro->onButtonDown();
    // The row is in km/h and the car takes metres a second: 299 / 3.6 is about 83.06.
    c.SetForwardSpeed(row.kmh / 3.6f);
    const float before = c.ForwardSpeed();
    Ticks(1);
    // Below the limit one tick adds 0.4 metres a second, above it nothing, with or without the
    // ad-free flag.
    EXPECT_NEAR(c.ForwardSpeed() - before, row.push, 1e-4f);
  }
}

}  // namespace
}  // namespace sc::game::testing
