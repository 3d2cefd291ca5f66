/*
 * Sums the car's two slip values on each call; the wheel stores no slip itself.
 */
#include "packages/car_physics/car_wheel.h"

namespace sc::pkg {

void CarWheel::Awake() {
  if (!car) car = Object().GetComponentInParent<CarController>(true);
}

float CarWheel::TotalSlip() const {
  const CarController* c = car.Get();
  return c ? c->ForwardSlip() + c->SidewaysSlip() : 0.0f;
}

}  // namespace sc::pkg
