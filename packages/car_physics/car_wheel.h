// One wheel of a car. It reports how much its tyre slides; the car's dynamics decide it
// (front and rear wheels read alike in this model). The car is taken from the parents on
// the first frame when not set.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_controller.h"

namespace sc::pkg {

class CarWheel : public Component {
  SC_COMPONENT(CarWheel, Component)
 public:
  Ref<CarController> car;

  // Forward plus sideways slip, 0..2; 0 without a car.
  float TotalSlip() const;

  void Awake() override;

  static void Describe(TypeBuilder<CarWheel>& t) { SC_FIELD(t, car); }
};

}  // namespace sc::pkg
