/*
 * Builds a fresh CarInputs on each Read: pedals come from their buttons, steering from the source
 * the settings pick. A disabled component gives all-zero inputs.
 */
#include "packages/car_physics/mobile_car_input.h"

#include "engine/scene/runtime_services.h"

namespace sc::pkg {

namespace {
// An unset button counts as released.
float Pressed(const Ref<CarUiButton>& button) {
  const CarUiButton* b = button.Get();
  return b ? b->Input() : 0.0f;
}
}  // namespace

void MobileCarInput::Awake() { tilt_ = GetInput(GetWorld()).FindAxis("Tilt"); }

float MobileCarInput::Steer(const CarSettings& settings) const {
  switch (settings.mobileInputMode) {
    case MobileInputMode::SteeringWheel:
      return Clamp(steeringWheelInput, -1.0f, 1.0f);
    case MobileInputMode::Tilt: {
      // A zero or negative setting falls back to 1, so the division is safe from zero; at 0.5, a
      // tilt of 0.25 steers 0.5.
      float full = settings.tiltFullSteer > 0 ? settings.tiltFullSteer : 1.0f;
      return Clamp(GetInput(GetWorld()).GetAxis(tilt_) / full, -1.0f, 1.0f);
    }
    case MobileInputMode::Buttons:
      break;
  }
  // Holding both cancels to 0.
  return Pressed(rightButton) - Pressed(leftButton);
}

CarInputs MobileCarInput::Read(const CarSettings& settings) const {
  CarInputs in;
  if (!IsActiveAndEnabled()) return in;
  in.gas = Pressed(gasButton);
  in.brake = Pressed(brakeButton);
  in.handbrake = Pressed(handbrakeButton);
  in.boost = Pressed(boostButton);
  in.steer = Steer(settings);
  return in;
}

}  // namespace sc::pkg
