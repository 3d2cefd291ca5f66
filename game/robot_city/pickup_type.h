// A vehicle pickup zone of the robot city: the object carrying it is a trigger tagged "Pickup".
// The category says what using it gives: the player's own selected vehicle, a way back into
// the existing car, or one of the city cars (template number category − 2).
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace sc::game {

enum class PickupCategory : int {
  DefaultVehicle = 0,
  LeaveVehicle = 1,
  Car1, Car2, Car3, Car4, Car5, Car6, Car7, Car8, Car9, Car10, Car11, Car12,
};

// The city car template a category grants, or -1 for the first two categories.
constexpr int CityCarIndex(PickupCategory category) {
  int value = static_cast<int>(category);
  return value >= static_cast<int>(PickupCategory::Car1) ? value - 2 : -1;
}

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::PickupCategory, "DefaultVehicle", "LeaveVehicle", "Car1", "Car2", "Car3",
              "Car4", "Car5", "Car6", "Car7", "Car8", "Car9", "Car10", "Car11", "Car12");

namespace sc::game {

class PickupType : public sc::Component {
  SC_COMPONENT(PickupType, sc::Component)

 public:
  PickupCategory _pickupCategory = PickupCategory::DefaultVehicle;
  std::string description;            // shown on the pickup panel
  sc::Ref<sc::SceneObject> spawnPoint;  // where the car is put
  std::string carImageRen;            // sprite of the car on the pickup panel

  static void Describe(sc::TypeBuilder<PickupType>& t) {
    SC_FIELD(t, _pickupCategory);
    SC_FIELD(t, description);
    SC_FIELD(t, spawnPoint);
    SC_FIELD(t, carImageRen);
  }
};

}  // namespace sc::game
