// MainManager: the fuel and nitro bars and their refill offers. The game pauses when the car
// runs out of fuel or of its last nitro charge; a rewarded video refills it and the bar
// animates from empty to full.
#include <cmath>

#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

namespace {

constexpr float kFullLevel = 100;  // fuel and nitro after a refill
constexpr int kFullNitroCharges = 2;
// A bar that is this close to its target after a frame's step has arrived, so that a
// refill at fillSpeed 1 fills on the frame 1 s after it started despite float steps.
constexpr float kFillSnap = 1e-5f;

// The car the offers refill: the car camera's player car, else the spawned one.
CityCarController* OfferCar(const MainManager& m) {
  if (m.carCameraRef && m.carCameraRef->playerCar) {
    if (auto* car = dynamic_cast<CityCarController*>(m.carCameraRef->playerCar.Get())) return car;
  }
  return m.PlayerCar();
}

// One frame of a bar: the shared fill moves towards level / 100 by at most `step`. Returns
// whether the bar is still short of its target.
bool StepBar(float& level, float& fill, float step, const sc::Ref<sc::Image>& bar) {
  level = sc::Clamp(level, 0.0f, 100.0f);
  const float target = level / 100;
  const float gap = target - fill;
  if (std::fabs(gap) <= step + kFillSnap) {
    fill = target;
  } else {
    fill += gap > 0 ? step : -step;
  }
  if (bar) bar->SetFillAmount(fill);
  return target > fill;
}

}  // namespace

// Both bars move the same `currentFill`: a refill that starts while the other bar still
// animates shares that bar's progress.
void MainManager::AnimateHudBars(float dt) {
  const float step = std::fmax(fillSpeed, 0.0f) * dt;
  if (nosbarFill) nosbarFill = StepBar(nos, currentFill, step, NosFiller);
  if (fuelbarFill) fuelbarFill = StepBar(fuel, currentFill, step, FuelImageFiller);
}

void MainManager::ShowRewardAdToIncreaseNos() {
  if (!AdsManager::instance) return;
  sc::Ref<MainManager> self(this);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->IncreaseNos();
  });
}

void MainManager::IncreaseNos() {
  SetShown(NosRewardPopUp, false);
  SetShown(YouGotNosRefill, true);
}

void MainManager::okandoffNossRefillPanel() {
  fillSpeed = 1;
  currentFill = 0;
  nos = kFullLevel;
  nosbarFill = true;
  if (CityCarController* car = OfferCar(*this)) {
    car->nosCount = kFullNitroCharges;
    car->nitroTank = kFullLevel;
  }
  GetWorld().Time().SetTimeScale(1);
  SetShown(YouGotNosRefill, false);
  if (CityCarController* car = OfferCar(*this)) car->isRewardPopUpShow = false;
}

// The nitro stays empty and the car's offer flag stays set, so the offer does not come back
// until a refill.
void MainManager::NoIncreaseNos() {
  GetWorld().Time().SetTimeScale(1);
  SetShown(NosRewardPopUp, false);
  ShowInterstitial();
}

void MainManager::ShowRewardAdToIncreaseFuel() {
  if (!AdsManager::instance) return;
  sc::Ref<MainManager> self(this);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->RefillFuel();
  });
}

void MainManager::RefillFuel() {
  SetShown(FuelCompletlyEndrefuleNow, false);
  SetShown(FuelFillerWarning, false);
  SetShown(RewardedPopUpFuel, false);
  SetShown(YouGotFuelRefill, true);
  SetShown(refillnewbutton, false);
}

void MainManager::okandStartEngine() {
  RefillFuelTank(OfferCar(*this));
  SetShown(YouGotFuelRefill, false);
}

void MainManager::RefillFuelTank(CityCarController* car) {
  fuel = kFullLevel;
  fillSpeed = 1;
  currentFill = 0;
  fuelbarFill = true;
  GetWorld().Time().SetTimeScale(1);
  SetShown(FuelFillerWarning, false);
  if (!car) return;
  car->fuelTankCapacity = kFullLevel;
  car->fuelTank = kFullLevel;
  car->refillFuel = false;
  car->fuelWarning = false;
  car->StartEngine();
}

// The car stays out of fuel; the HUD button can open the offer again.
void MainManager::NoFuelIncrease() {
  GetWorld().Time().SetTimeScale(1);
  SetShown(RewardedPopUpFuel, false);
  SetShown(refillnewbutton, true);
  ShowInterstitial();
}

}  // namespace sc::game
