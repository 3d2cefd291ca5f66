// The car package's scene-wide state: which car the player drives and which touch
// controls drive it. Other code finds it once (FindFirstOfType) and keeps a reference.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/mobile_car_input.h"

namespace sc::pkg {

class CarSceneManager : public Component {
  SC_COMPONENT(CarSceneManager, Component)
 public:
  // Reads as empty once that car is destroyed.
  Ref<CarController> activePlayerVehicle;
  Ref<MobileCarInput> mobileInput;

  void SetActivePlayerVehicle(CarController* car) { activePlayerVehicle = car; }
  CarController* ActivePlayerVehicle() const { return activePlayerVehicle.Get(); }

  void Start() override;

  static void Describe(TypeBuilder<CarSceneManager>& t) {
    SC_FIELD(t, activePlayerVehicle);
    SC_FIELD(t, mobileInput);
  }
};

}  // namespace sc::pkg
