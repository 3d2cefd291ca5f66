#include "game/robot_city/fuel_hud.h"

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
  if (m.bodies.carCameraRef && m.bodies.carCameraRef->playerCar) {
    if (auto* car = dynamic_cast<CityCarController*>(m.bodies.carCameraRef->playerCar.Get()))
      return car;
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

sc::PartRef<FuelHud> FuelHud::Live() {
  MainManager* m = MainManager::instance.Get();
  return m ? sc::PartRef<FuelHud>(m, &m->fuelHud) : nullptr;
}

void FuelHud::Describe(sc::TypeBuilder<FuelHud>& t) {
  t.Group("Fuel and nitro");
  SC_FIELD(t, nos);
  SC_FIELD(t, fuel);
  SC_FIELD(t, currentFill);
  SC_FIELD(t, nosbarFill);
  SC_FIELD(t, fuelbarFill);
  SC_FIELD(t, NosFiller);
  SC_FIELD(t, FuelImageFiller);
  SC_FIELD(t, NosRewardPopUp);
  SC_FIELD(t, YouGotNosRefill);
  SC_FIELD(t, FuelFillerWarning);
  SC_FIELD(t, FuelCompletlyEndrefuleNow);
  SC_FIELD(t, RewardedPopUpFuel);
  SC_FIELD(t, YouGotFuelRefill);
  SC_FIELD(t, refillnewbutton);
  SC_FIELD(t, gas);
  SC_FIELD(t, customNosBtn);
  SC_FIELD(t, blurEffect);
  SC_FIELD(t, fillSpeed);
  SC_OP(t, ShowRewardAdToIncreaseNos);
  SC_OP(t, NoIncreaseNos);
  SC_OP(t, IncreaseNos);
  SC_OP(t, okandoffNossRefillPanel);
  SC_OP(t, ShowRewardAdToIncreaseFuel);
  SC_OP(t, NoFuelIncrease);
  SC_OP(t, RefillFuel);
  SC_OP(t, okandStartEngine);
}

// Both bars move the same `currentFill`: a refill that starts while the other bar still
// animates shares that bar's progress.
void FuelHud::AnimateHudBars(float dt) {
  const float step = std::fmax(fillSpeed, 0.0f) * dt;
  if (nosbarFill) nosbarFill = StepBar(nos, currentFill, step, NosFiller);
  if (fuelbarFill) fuelbarFill = StepBar(fuel, currentFill, step, FuelImageFiller);
}

void FuelHud::ShowRewardAdToIncreaseNos() {
  if (!AdsManager::instance) return;
  sc::Ref<MainManager> self(&m_);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->fuelHud.IncreaseNos();
  });
}

void FuelHud::IncreaseNos() {
  SetShown(NosRewardPopUp, false);
  SetShown(YouGotNosRefill, true);
}

void FuelHud::okandoffNossRefillPanel() {
  fillSpeed = 1;
  currentFill = 0;
  nos = kFullLevel;
  nosbarFill = true;
  if (CityCarController* car = OfferCar(m_)) {
    car->nosCount = kFullNitroCharges;
    car->nitroTank = kFullLevel;
  }
  m_.GetWorld().Time().SetTimeScale(1);
  SetShown(YouGotNosRefill, false);
  if (CityCarController* car = OfferCar(m_)) car->isRewardPopUpShow = false;
}

// The nitro stays empty and the car's offer flag stays set, so the offer does not come back
// until a refill.
void FuelHud::NoIncreaseNos() {
  m_.GetWorld().Time().SetTimeScale(1);
  SetShown(NosRewardPopUp, false);
  m_.ShowInterstitial();
}

void FuelHud::ShowRewardAdToIncreaseFuel() {
  if (!AdsManager::instance) return;
  sc::Ref<MainManager> self(&m_);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->fuelHud.RefillFuel();
  });
}

void FuelHud::RefillFuel() {
  SetShown(FuelCompletlyEndrefuleNow, false);
  SetShown(FuelFillerWarning, false);
  SetShown(RewardedPopUpFuel, false);
  SetShown(YouGotFuelRefill, true);
  SetShown(refillnewbutton, false);
}

void FuelHud::okandStartEngine() {
  RefillFuelTank(OfferCar(m_));
  SetShown(YouGotFuelRefill, false);
}

void FuelHud::RefillFuelTank(CityCarController* car) {
  fuel = kFullLevel;
  fillSpeed = 1;
  currentFill = 0;
  fuelbarFill = true;
  m_.GetWorld().Time().SetTimeScale(1);
  SetShown(FuelFillerWarning, false);
  if (!car) return;
  car->fuelTankCapacity = kFullLevel;
  car->fuelTank = kFullLevel;
  car->refillFuel = false;
  car->fuelWarning = false;
  car->StartEngine();
}

// The car stays out of fuel; the HUD button can open the offer again.
void FuelHud::NoFuelIncrease() {
  m_.GetWorld().Time().SetTimeScale(1);
  SetShown(RewardedPopUpFuel, false);
  SetShown(refillnewbutton, true);
  m_.ShowInterstitial();
}

}  // namespace sc::game
