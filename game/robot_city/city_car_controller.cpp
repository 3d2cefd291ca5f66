#include "game/robot_city/city_car_controller.h"

namespace sc::game {

void CityCarController::Awake() { CarController::Awake(); }
void CityCarController::FixedUpdate() { CarController::FixedUpdate(); }
void CityCarController::UpdateFuel(float dt) { CarController::UpdateFuel(dt); }
void CityCarController::UpdateNitro(float dt) { CarController::UpdateNitro(dt); }

void SetCarHeld(sc::SceneObject* car, bool held) {
  if (!car) return;
  if (auto* c = car->GetComponent<CityCarController>()) c->stopcarforlevelcompelte = held;
}

}  // namespace sc::game
