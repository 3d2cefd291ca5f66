// The fuel and nitro offers: what a refill does to the car and the game clock, what a refusal
// leaves, and the HUD bars that share one displayed fill.
#include "tests/game/robot_city/pickups_world.h"

namespace sc::game::testing {
namespace {

class FuelOffer : public PickupsWorld {
 protected:
  // The car is fetched after the switch to it. OutOfFuel() and OutOfNitro() use this pointer, so
  // Driving() must run before them.
  MainManager& Driving() {
    MainManager& m = Pickups();
    m.TransformToCar(false);
    car = m.PlayerCar();
    m.fuelHud.NosFiller = world.CreateObject("NosBar").AddComponent<Image>();
    m.fuelHud.FuelImageFiller = world.CreateObject("FuelBar").AddComponent<Image>();
    m.fuelHud.NosRewardPopUp = Panel("NosOffer");
    m.fuelHud.YouGotNosRefill = Panel("NosRefilled");
    m.fuelHud.FuelFillerWarning = Panel("LowFuel");
    m.fuelHud.FuelCompletlyEndrefuleNow = Panel("OutOfFuel");
    m.fuelHud.RewardedPopUpFuel = Panel("FuelOffer");
    m.fuelHud.YouGotFuelRefill = Panel("FuelRefilled");
    m.fuelHud.refillnewbutton = Panel("RefillButton");
    return m;
  }

  // Sets by hand the state of a car that ran dry: flags raised, panels open and the clock stopped
  // at scale 0, so a test starts at the offer without burning fuel first.
  void OutOfFuel(MainManager& m) {
    car->KillEngine();
    car->fuelTank = 0;
    car->refillFuel = true;
    car->fuelWarning = true;
    m.fuelHud.FuelFillerWarning->SetActive(true);
    m.fuelHud.FuelCompletlyEndrefuleNow->SetActive(true);
    m.fuelHud.RewardedPopUpFuel->SetActive(true);
    world.Time().SetTimeScale(0);
  }

  void OutOfNitro(MainManager& m) {
    car->nosCount = 0;
    car->nitroTank = 4;
    car->isRewardPopUpShow = true;
    m.fuelHud.NosRewardPopUp->SetActive(true);
    world.Time().SetTimeScale(0);
  }

  CityCarController* car = nullptr;
};

TEST_F(FuelOffer, AWatchedVideoRefillsTheCarAndItsBarFillsInOneSecond) {
  InstallVideoAds();
  MainManager& m = Driving();
  ASSERT_TRUE(car);
  OutOfFuel(m);

  m.fuelHud.ShowRewardAdToIncreaseFuel();
  EXPECT_FALSE(m.fuelHud.YouGotFuelRefill->ActiveSelf()) << "nothing before the reward";
  // Reward() plays the ad's callback, which swaps the warnings and the offer for the confirmation
  // panel. Confirming with okandStartEngine() is the step after which the car must be full,
  // running and unpaused.
  video->Reward();
  EXPECT_FALSE(m.fuelHud.FuelCompletlyEndrefuleNow->ActiveSelf());
  EXPECT_FALSE(m.fuelHud.FuelFillerWarning->ActiveSelf());
  EXPECT_FALSE(m.fuelHud.RewardedPopUpFuel->ActiveSelf());
  EXPECT_FALSE(m.fuelHud.refillnewbutton->ActiveSelf());
  EXPECT_TRUE(m.fuelHud.YouGotFuelRefill->ActiveSelf());

  m.fuelHud.okandStartEngine();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.fuelHud.YouGotFuelRefill->ActiveSelf());
  EXPECT_FLOAT_EQ(car->fuelTankCapacity, 100);
  EXPECT_FLOAT_EQ(car->fuelTank, 100);
  EXPECT_TRUE(car->IsEngineRunning());
  EXPECT_FALSE(car->refillFuel);
  EXPECT_FALSE(car->fuelWarning);

  // The bar fills gradually although the tank is already at 100: half of it in 0.5 s, which needs
  // the clock running again.
  Seconds(0.5);
  EXPECT_NEAR(m.fuelHud.FuelImageFiller->fillAmount, 0.5f, 1e-4f);
  EXPECT_TRUE(m.fuelHud.fuelbarFill);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(m.fuelHud.FuelImageFiller->fillAmount, 1);
  EXPECT_FALSE(m.fuelHud.fuelbarFill);
}

TEST_F(FuelOffer, DecliningFuelRunsTheGameWithTheCarStillEmpty) {
  InstallVideoAds();
  MainManager& m = Driving();
  OutOfFuel(m);
  m.fuelHud.NoFuelIncrease();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.fuelHud.RewardedPopUpFuel->ActiveSelf());
  EXPECT_TRUE(m.fuelHud.refillnewbutton->ActiveSelf());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  // refillFuel stays set: declining restarts the game clock and shows the refill button, but gives
  // no fuel.
  EXPECT_TRUE(car->refillFuel);
}

TEST_F(FuelOffer, AWatchedVideoGivesTheCarTwoFullNitroCharges) {
  InstallVideoAds();
  MainManager& m = Driving();
  OutOfNitro(m);

  m.fuelHud.ShowRewardAdToIncreaseNos();
  video->Reward();
  EXPECT_FALSE(m.fuelHud.NosRewardPopUp->ActiveSelf());
  EXPECT_TRUE(m.fuelHud.YouGotNosRefill->ActiveSelf());
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0) << "paused until the confirmation";

  m.fuelHud.okandoffNossRefillPanel();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.fuelHud.YouGotNosRefill->ActiveSelf());
  EXPECT_EQ(car->nosCount, 2);
  EXPECT_FLOAT_EQ(car->nitroTank, 100);
  EXPECT_FALSE(car->isRewardPopUpShow);
  Seconds(1);
  EXPECT_FLOAT_EQ(m.fuelHud.NosFiller->fillAmount, 1);
  EXPECT_FALSE(m.fuelHud.nosbarFill);
}

TEST_F(FuelOffer, DecliningNitroKeepsTheOfferAnsweredAndTheTankEmpty) {
  InstallVideoAds();
  MainManager& m = Driving();
  OutOfNitro(m);
  m.fuelHud.NoIncreaseNos();
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(m.fuelHud.NosRewardPopUp->ActiveSelf());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  // A refill clears this flag and a refusal leaves it set, which tells the two outcomes apart.
  EXPECT_TRUE(car->isRewardPopUpShow);
  EXPECT_EQ(car->nosCount, 0);
}

TEST_F(FuelOffer, WithoutAnAdServiceTheOffersShowNothing) {
  MainManager& m = Driving();
  OutOfFuel(m);
  m.fuelHud.ShowRewardAdToIncreaseFuel();
  m.fuelHud.ShowRewardAdToIncreaseNos();
  EXPECT_FALSE(m.fuelHud.YouGotFuelRefill->ActiveSelf());
  EXPECT_FALSE(m.fuelHud.YouGotNosRefill->ActiveSelf());
  // The zero comes from OutOfFuel(): with no reward to confirm, neither call may restart the
  // clock.
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 0);
}

TEST_F(FuelOffer, BothBarsShareOneFillSoAFuelRefillContinuesFromTheNitroBar) {
  MainManager& m = Driving();
  m.fuelHud.okandoffNossRefillPanel();
  // About 0.2 of the shared fill has built up by now, so the reset by the next refill shows below:
  // without it the nitro bar would stand near 0.22 after one step.
  Seconds(0.2);
  ASSERT_TRUE(m.fuelHud.nosbarFill);
  m.fuelHud.okandStartEngine();
  world.Step(kStep);
  const float nitroShown = m.fuelHud.NosFiller->fillAmount;
  EXPECT_NEAR(nitroShown, 0.02f, 1e-5f) << "the refill set the shared fill back to 0";
  // Two fills run on one value. In a step the nitro fill raises it from 0 to 0.02 and shows that,
  // then the fuel fill raises it to 0.04 and shows that.
  EXPECT_NEAR(m.fuelHud.FuelImageFiller->fillAmount, nitroShown + 0.02f, 1e-5f);
  // 0.48 s is 24 more steps of 0.04 each: 0.04 + 0.96 = 1 for the fuel bar, while the nitro bar,
  // written earlier in the same step, shows 0.98 and needs one step more.
  Seconds(0.48);
  EXPECT_FLOAT_EQ(m.fuelHud.FuelImageFiller->fillAmount, 1) << "both steps move it: full in 0.5 s";
  EXPECT_FALSE(m.fuelHud.fuelbarFill);
  EXPECT_NEAR(m.fuelHud.NosFiller->fillAmount, 0.98f, 1e-5f);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(m.fuelHud.NosFiller->fillAmount, 1);
  EXPECT_FALSE(m.fuelHud.nosbarFill);
}

}  // namespace
}  // namespace sc::game::testing
