// A wheel of the player's car. Exactly one wheel per car (`onlySendFromThisObj`) reports
// drifting to the scene manager: while the tyre slides, the car is fast and the player
// steers, every frame adds a drift point; a second after the drift ends the drift HUD hides.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_wheel.h"

namespace sc::game {

class CityCarWheel : public sc::pkg::CarWheel {
  SC_COMPONENT(CityCarWheel, sc::pkg::CarWheel)

 public:
  static constexpr float kDriftSlip = 0.03f;
  static constexpr float kDriftSpeed = 30;  // km/h
  static constexpr float kDriftSteer = 0.2f;
  static constexpr float kHudHideDelay = 1;  // scaled s

  bool onlySendFromThisObj = false;

  void Update() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<CityCarWheel>& t) { SC_FIELD(t, onlySendFromThisObj); }

 private:
  sc::Routine HideDriftHudLater();
  sc::RoutineHandle hideRoutine_;
};

}  // namespace sc::game
