// The chase camera of the player's car: it stays `distance` metres behind and `height`
// metres above the car, swinging round after the car's heading (rotationDamping per second)
// and easing its height (heightDamping per second), looking at a point lookHeight above
// the car. Without a car it holds still.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_controller.h"

namespace sc::pkg {

class CarCamera : public Component {
  SC_COMPONENT(CarCamera, Component)
 public:
  Ref<CarController> playerCar;
  float distance = 6;    // m
  float height = 2;      // m
  float lookHeight = 1;  // m
  float rotationDamping = 3;
  float heightDamping = 2;

  // Follows this car from now on (null: none), placed behind it at once.
  void SetTarget(CarController* car);
  void RemoveTarget() { SetTarget(nullptr); }

  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<CarCamera>& t) {
    SC_FIELD(t, playerCar);
    SC_FIELD(t, distance);
    SC_FIELD(t, height);
    SC_FIELD(t, lookHeight);
    SC_FIELD(t, rotationDamping);
    SC_FIELD(t, heightDamping);
    SC_OP(t, RemoveTarget);
  }

 private:
  void Place(float dt, bool snap);

  float yaw_ = 0;
  float height_ = 0;
};

}  // namespace sc::pkg
