#include "game/robot_city/city_car_wheel.h"

namespace sc::game {

void CityCarWheel::Update() {}
void CityCarWheel::OnDisable() {}
sc::Routine CityCarWheel::HideDriftHudLater() { co_return; }

}  // namespace sc::game
