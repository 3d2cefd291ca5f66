// SelectVehicle: the menu buttons that put the player straight into the scene's car or onto
// its bike, as a garage mission.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class SelectVehicle : public sc::Component {
  SC_COMPONENT(SelectVehicle, sc::Component)

 public:
  inline static sc::Ref<SelectVehicle> instance;

  sc::Ref<sc::SceneObject> _vehicle;
  sc::Ref<sc::SceneObject> vehiclePos;

  void DriveCar();
  void DriveBike();

  void Start() override { instance = this; }
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

  static void Describe(sc::TypeBuilder<SelectVehicle>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, _vehicle);
    SC_FIELD(t, vehiclePos);
    SC_OP(t, DriveCar);
    SC_OP(t, DriveBike);
  }

 private:
  // Marks a garage mission and asks for a fresh copy of `_vehicle` at `vehiclePos`.
  bool Prepare();
};

}  // namespace sc::game
