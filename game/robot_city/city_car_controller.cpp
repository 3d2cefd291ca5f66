// The robot city's fuel, nitro and level-complete rules on top of the car package's model.
#include "game/robot_city/city_car_controller.h"

#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/robot_city/fuel_hud.h"
#include "game/robot_city/nitro_custom.h"

namespace sc::game {

void CityCarController::Awake() {
  CarController::Awake();
  if (AdsManager* ads = AdsManager::instance.Get()) isWithOutAds = ads->withoutAds;
  FindPowers();
  FuelHud* m = FuelHud::Live();
  if (m && m->NosFiller) m->NosFiller->SetFillAmount(sc::Clamp01(nitroTank / 100));
}

// Again on the first frame: code that builds a car adds its parts after the controller.
void CityCarController::Start() {
  CarController::Start();
  if (!powers_) FindPowers();
}

void CityCarController::FindPowers() {
  powers_ = GetComponent<PowersHandler>();
  if (!powers_) powers_ = Object().GetComponentInChildren<PowersHandler>(true);
}

void CityCarController::Update() {
  CarController::Update();
  HoldForLevelComplete();
}

// Held again right before the tick too, so inputs written by scripts between frames never
// reach the dynamics while a level-complete panel is up.
void CityCarController::FixedUpdate() {
  HoldForLevelComplete();
  CarController::FixedUpdate();
}

void CityCarController::HoldForLevelComplete() {
  if (!stopcarforlevelcompelte) return;
  inputs.gas = 0;
  inputs.steer = 0;
  inputs.handbrake = 1;
}

void CityCarController::UpdateFuel(float dt) {
  if (!useFuelConsumption) return;
  if (refillFuel) {
    fuelTank = 0;
    return;
  }
  fuelTank = sc::Clamp(fuelTank - FuelBurn(dt), 0.0f, fuelTankCapacity);
  FuelHud* m = FuelHud::Live();
  const float share = fuelTankCapacity > 0 ? fuelTank / fuelTankCapacity : 0.0f;
  if (isWithOutAds) {
    if (m && m->FuelImageFiller) m->FuelImageFiller->SetFillAmount(share);
    // Never beyond what the tank holds, whatever size the car's tank is.
    if (fuelTank <= kFuelWarningLevel && !fuelWarning) {
      fuelTank = sc::Clamp(kAdFreeFuelRefill, 0.0f, fuelTankCapacity);
    }
    return;
  }
  if (m && !m->fuelbarFill && m->FuelImageFiller) m->FuelImageFiller->SetFillAmount(share);
  if (fuelTank <= kFuelWarningLevel && !fuelWarning) {
    fuelWarning = true;
    if (m) SetShown(m->FuelFillerWarning, true);
  }
  if (fuelTank <= kFuelEmptyLevel && !refillFuel) {
    refillFuel = true;
    if (m) SetShown(m->FuelCompletlyEndrefuleNow, true);
    GetWorld().Time().SetTimeScale(0);
  }
}

// The game's nitro replaces the package's: the tank only changes while the nitro button
// holds the nitro on, and an empty tank waits for a charge or a refill instead of
// regenerating.
void CityCarController::UpdateNitro(float dt) {
  if (!useNitro) {
    SetBoosting(false);
    return;
  }
  if (isWithOutAds) {
    NitroWithoutAds(dt);
  } else {
    NitroWithCharges(dt);
  }
}

void CityCarController::NitroWithoutAds(float dt) {
  // Below this the ad-free tank tops itself up, so it never reaches the empty floor.
  if (nitroTank < kNitroFloor + 1) nitroTank = kAdFreeNitroRefill;
  if (inputs.boost < kBoostInput) {
    SetBoosting(false);
    return;
  }
  if (FuelHud* m = FuelHud::Live()) BoostEffectsOn(*m);
  SetBoosting(true);
  Boost(dt);
}

void CityCarController::NitroWithCharges(float dt) {
  FuelHud* m = FuelHud::Live();
  if (nitroTank == kNitroFloor) {
    GetWorld().Time().SetTimeScale(0);
    if (m) {
      if (m->NosRewardPopUp && !m->NosRewardPopUp->ActiveSelf()) SetShown(m->NosRewardPopUp, true);
      BoostEffectsOff(*m, nitroTank / 100);
    }
  }
  if (nitroTank < kNitroFloor && inputs.boost >= kOfferBoostInput && !isRewardPopUpShow) {
    inputs.boost = 0;
    isRewardPopUpShow = true;
    if (m) {
      BoostEffectsOff(*m, nitroTank / 100);
      SetShown(m->NosRewardPopUp, true);
    }
    GetWorld().Time().SetTimeScale(0);
    SetBoosting(false);
    return;
  }
  if (!(nitroTank > kNitroFloor && inputs.boost >= kBoostInput && nosCount >= 1)) {
    SetBoosting(false);
    return;
  }
  if (m) BoostEffectsOn(*m);
  SetBoosting(true, false);
  downForce = kBoostDownForce;
  Boost(dt);
  if (nitroTank > kNitroFloor) return;
  nosCount -= 1;
  if (nosCount > 0) {
    nitroTank = 100;
    if (m) BoostEffectsOff(*m, 1);
  }
}

void CityCarController::Boost(float dt) {
  nitroTank = sc::Clamp(nitroTank - nitroConsumption * dt, 0.0f, 100.0f);
  nitroRegenerationTimer = 0;
  if (Speed() <= kBoostPushTopSpeed) AddForwardVelocity(kBoostPush);
}

void CityCarController::BoostEffectsOn(FuelHud& m) {
  if (m.NosFiller) m.NosFiller->SetFillAmount(nitroTank / 100);
  if (m.gas) m.gas->SetPressing(true);
  if (m.blurEffect) m.blurEffect->SetEnabled(true);
  SetNitroFlame(true);
}

void CityCarController::BoostEffectsOff(FuelHud& m, float barFill) {
  if (m.customNosBtn) m.customNosBtn->onButtonUp();
  if (m.gas) m.gas->SetPressing(false);
  if (m.NosFiller) m.NosFiller->SetFillAmount(barFill);
  if (m.blurEffect) m.blurEffect->SetEnabled(false);
  SetNitroFlame(false);
}

void CityCarController::SetNitroFlame(bool shown) {
  if (PowersHandler* p = powers_.Get()) SetShown(p->nitroParticle, shown);
}

void SetCarHeld(sc::SceneObject* car, bool held) {
  if (!car) return;
  if (auto* c = car->GetComponent<CityCarController>()) c->stopcarforlevelcompelte = held;
}

}  // namespace sc::game
