#include "game/robot_city/city_car_wheel.h"

#include <cmath>

#include "game/common/shown.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

void CityCarWheel::Update() {
  if (!onlySendFromThisObj) return;
  const sc::pkg::CarController* c = car.Get();
  if (!c || !c->IsActiveAndEnabled() || c->IsAsleep()) return;
  MainManager* m = MainManager::instance.Get();
  if (!m) return;
  const bool drifting = TotalSlip() > kDriftSlip && c->Speed() > kDriftSpeed &&
                        std::fabs(c->inputs.steer) >= kDriftSteer;
  if (drifting) {
    SetShown(m->DriftParentObj, true);
    m->AddDriftingPoints();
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
  if (MainManager* m = MainManager::instance.Get()) SetShown(m->DriftParentObj, false);
}

sc::Routine CityCarWheel::HideDriftHudLater() {
  co_await sc::WaitForSeconds(kHudHideDelay);
  if (MainManager* m = MainManager::instance.Get()) SetShown(m->DriftParentObj, false);
}

}  // namespace sc::game
