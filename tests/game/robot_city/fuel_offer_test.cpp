// The fuel and nitro offers: what a refill does to the car and the game clock, what a refusal
// leaves, and the HUD bars that share one displayed fill.
#include "tests/game/robot_city/pickups_world.h"

namespace sc::game::testing {
namespace {

class FuelOffer : public PickupsWorld {
 protected:
  // Turns the player into the car first, since PlayerCar is read from that switch, then attaches
  // the bars and panels the offers use. Tests that need ads install them before calling this.
  MainManager& Driving() {
    MainManager& m = Pickups();
    m.TransformToCar(false);
    car = m.PlayerCar();
    m.NosFiller = world.CreateObject("NosBar").AddComponent<Image>();
    m.FuelImageFiller = world.CreateObject("FuelBar").AddComponent<Image>();
    m.NosRewardPopUp = Panel("NosOffer");
    m.YouGotNosRefill = Panel("NosRefilled");
    m.FuelFillerWarning = Panel("LowFuel");
    m.FuelCompletlyEndrefuleNow = Panel("OutOfFuel");
    m.RewardedPopUpFuel = Panel("FuelOffer");
    m.YouGotFuelRefill = Panel("FuelRefilled");
    m.refillnewbutton = Panel("RefillButton");
    return m;
  }

  // Recreates by hand what a car that ran dry leaves behind: engine off, both fuel latches set,
  // the panels open and the clock stopped. It uses the car stored by Driving.
  void OutOfFuel(MainManager& m) {
    car->KillEngine();
    car->fuelTank = 0;
    car->refillFuel = true;
    car->fuelWarning = true;
    m.FuelFillerWarning->SetActive(true);
    m.FuelCompletlyEndrefuleNow->SetActive(true);
    m.RewardedPopUpFuel->SetActive(true);
    world.Time().SetTimeScale(0);
  }

  // Both charges are gone and the tank is at 4, below the five at which the offer opens. The flag
  // marks the offer as already shown.
  void OutOfNitro(MainManager& m) {
    car->nosCount = 0;
    car->nitroTank = 4;
    car->isRewardPopUpShow = true;
    m.NosRewardPopUp->SetActive(true);
    world.Time().SetTimeScale(0);
  }

  CityCarController* car = nullptr;
};

TEST_F(FuelOffer, AWatchedVideoRefillsTheCarAndItsBarFillsInOneSecond) {
  InstallVideoAds();
  MainManager& m = Driving();
  ASSERT_TRUE(car);
  OutOfFuel(m);

  m.ShowRewardAdToIncreaseFuel();
  EXPECT_FALSE(m.YouGotFuelRefill->ActiveSelf()) << "nothing before the reward";
  // The reward swaps the offer panels for the confirmation; the test looks for the full tank and
  // running engine after okandStartEngine.
  video->Reward();
  EXPECT_FALSE(m.FuelCompletlyEndrefuleNow->ActiveSelf());
  EXPECT_FALSE(m.FuelFillerWarning->ActiveSelf());
  EXPECT_FALSE(m.RewardedPopUpFuel->ActiveSelf());
  EXPECT_FALSE(m.refillnewbutton->ActiveSelf());
  EXPECT_TRUE(m.YouGotFuelRefill->ActiveSelf());

  m.okandStartEngine();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.YouGotFuelRefill->ActiveSelf());
  EXPECT_FLOAT_EQ(car->fuelTankCapacity, 100);
  EXPECT_FLOAT_EQ(car->fuelTank, 100);
  EXPECT_TRUE(car->IsEngineRunning());
  EXPECT_FALSE(car->refillFuel);
  EXPECT_FALSE(car->fuelWarning);

  // The tank is full at once, but the bar climbs from 0 by 0.02 a frame, so 25 frames bring it to
  // half.
  Seconds(0.5);
  EXPECT_NEAR(m.FuelImageFiller->fillAmount, 0.5f, 1e-4f);
  EXPECT_TRUE(m.fuelbarFill);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(m.FuelImageFiller->fillAmount, 1);
  EXPECT_FALSE(m.fuelbarFill);
}

TEST_F(FuelOffer, DecliningFuelRunsTheGameWithTheCarStillEmpty) {
  InstallVideoAds();
  MainManager& m = Driving();
  OutOfFuel(m);
  m.NoFuelIncrease();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.RewardedPopUpFuel->ActiveSelf());
  EXPECT_TRUE(m.refillnewbutton->ActiveSelf());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  // A refusal leaves this latch set, and while it is set the car keeps its tank at 0.
  EXPECT_TRUE(car->refillFuel);
}

TEST_F(FuelOffer, AWatchedVideoGivesTheCarTwoFullNitroCharges) {
  InstallVideoAds();
  MainManager& m = Driving();
  OutOfNitro(m);

  m.ShowRewardAdToIncreaseNos();
  video->Reward();
  EXPECT_FALSE(m.NosRewardPopUp->ActiveSelf());
  EXPECT_TRUE(m.YouGotNosRefill->ActiveSelf());
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0) << "paused until the confirmation";

  // Confirming restarts the clock and restores both charges, so the automatic refill is available
  // again.
  m.okandoffNossRefillPanel();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.YouGotNosRefill->ActiveSelf());
  EXPECT_EQ(car->nosCount, 2);
  EXPECT_FLOAT_EQ(car->nitroTank, 100);
  EXPECT_FALSE(car->isRewardPopUpShow);
  Seconds(1);
  EXPECT_FLOAT_EQ(m.NosFiller->fillAmount, 1);
  EXPECT_FALSE(m.nosbarFill);
}

TEST_F(FuelOffer, DecliningNitroKeepsTheOfferAnsweredAndTheTankEmpty) {
  InstallVideoAds();
  MainManager& m = Driving();
  OutOfNitro(m);
  m.NoIncreaseNos();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.NosRewardPopUp->ActiveSelf());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  // The flag stays set so that the car does not reopen the offer the player has just refused.
  EXPECT_TRUE(car->isRewardPopUpShow);
  EXPECT_EQ(car->nosCount, 0);
}

// With no ad service installed, both requests leave the panels shut and the game paused, so asking
// for a video neither grants a refill nor resumes play.
TEST_F(FuelOffer, WithoutAnAdServiceTheOffersShowNothing) {
  MainManager& m = Driving();
  OutOfFuel(m);
  m.ShowRewardAdToIncreaseFuel();
  m.ShowRewardAdToIncreaseNos();
  EXPECT_FALSE(m.YouGotFuelRefill->ActiveSelf());
  EXPECT_FALSE(m.YouGotNosRefill->ActiveSelf());
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0);
}

TEST_F(FuelOffer, BothBarsShareOneFillSoAFuelRefillContinuesFromTheNitroBar) {
  MainManager& m = Driving();
  m.okandoffNossRefillPanel();
  // Ten frames of 0.02 bring the shared fill to 0.2 before the fuel refill resets it.
  Seconds(0.2);
  ASSERT_TRUE(m.nosbarFill);
  m.okandStartEngine();
  world.Step(kStep);
  const float nitroShown = m.NosFiller->fillAmount;
  EXPECT_NEAR(nitroShown, 0.02f, 1e-5f) << "the refill set the shared fill back to 0";
  // Nitro steps first and writes 0.02, then fuel adds its own step to the same value and writes
  // 0.04.
  EXPECT_NEAR(m.FuelImageFiller->fillAmount, nitroShown + 0.02f, 1e-5f);
  // These 24 frames and the one above make 25, each adding 0.04, which is exactly a full bar.
  Seconds(0.48);
  EXPECT_FLOAT_EQ(m.FuelImageFiller->fillAmount, 1) << "both steps move it: full in 0.5 s";
  EXPECT_FALSE(m.fuelbarFill);
  // In the 25th frame nitro moved the fill from 0.96 to 0.98 before fuel completed it, so the
  // nitro bar needs one more frame to reach 1.
  EXPECT_NEAR(m.NosFiller->fillAmount, 0.98f, 1e-5f);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(m.NosFiller->fillAmount, 1);
  EXPECT_FALSE(m.nosbarFill);
}

}  // namespace
}  // namespace sc::game::testing
