// The on-screen car controls: gas, brake, handbrake and boost buttons, steering by left and
// right buttons, a steering wheel or tilt (the "Tilt" axis), as the car settings choose.
// The car scene manager points at one of these; cars under player control read it.
#pragma once

#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "packages/car_physics/car_inputs.h"
#include "packages/car_physics/car_settings.h"
#include "packages/car_physics/car_ui_button.h"

namespace sc::pkg {

class MobileCarInput : public Component {
  SC_COMPONENT(MobileCarInput, Component)
 public:
  Ref<CarUiButton> gasButton;
  Ref<CarUiButton> brakeButton;
  Ref<CarUiButton> leftButton;
  Ref<CarUiButton> rightButton;
  Ref<CarUiButton> handbrakeButton;
  Ref<CarUiButton> boostButton;
  // -1..1, written by the steering-wheel widget.
  float steeringWheelInput = 0;

  CarInputs Read(const CarSettings& settings) const;

  void Awake() override;

  static void Describe(TypeBuilder<MobileCarInput>& t) {
    SC_FIELD(t, gasButton);
    SC_FIELD(t, brakeButton);
    SC_FIELD(t, leftButton);
    SC_FIELD(t, rightButton);
    SC_FIELD(t, handbrakeButton);
    SC_FIELD(t, boostButton);
    SC_FIELD(t, steeringWheelInput);
  }

 private:
  float Steer(const CarSettings& settings) const;

  AxisId tilt_{};
};

}  // namespace sc::pkg
