/*
 * Turns one wheel's slip, the car's speed and the steering into drift points and HUD visibility.
 * `hideRoutine_` links the two outcomes: drifting cancels a hide and clears the handle, which lets
 * the next drift's end start another.
 */
#include "game/robot_city/city_car_wheel.h"

#include <cmath>

#include "game/common/shown.h"
#include "game/robot_city/drift_score.h"

namespace sc::game {

void CityCarWheel::Update() {
  if (!onlySendFromThisObj) return;
  const sc::pkg::CarController* c = car.Get();
  if (!c || !c->IsActiveAndEnabled() || c->IsAsleep()) return;
  DriftScore* drift = DriftScore::Live();
  if (!drift) return;
  // Steering counts either way: slip 0.05 at 50 km/h with steer -0.3 is a drift, but at exactly 30
  // km/h it is not.
  const bool drifting = TotalSlip() > kDriftSlip && c->Speed() > kDriftSpeed &&
                        std::fabs(c->inputs.steer) >= kDriftSteer;
  if (drifting) {
    SetShown(drift->DriftParentObj, true);
    drift->AddDriftingPoints();
    if (hideRoutine_) {
      StopRoutine(hideRoutine_);
      hideRoutine_ = {};
    }
    return;
  }
  // The handle is kept after the routine ends, so the hide starts once per drift.
  if (!hideRoutine_) hideRoutine_ = StartRoutine(HideDriftHudLater());
}

void CityCarWheel::OnDisable() {
  StopAllRoutines();
  hideRoutine_ = {};
  if (DriftScore* drift = DriftScore::Live()) SetShown(drift->DriftParentObj, false);
}

sc::Routine CityCarWheel::HideDriftHudLater() {
  co_await sc::WaitForSeconds(kHudHideDelay);
  if (DriftScore* drift = DriftScore::Live()) SetShown(drift->DriftParentObj, false);
}

}  // namespace sc::game
