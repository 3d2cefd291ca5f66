// The first steps every robot-city harness takes: "GamePlayNew" started on a level and played
// through its opening sequence, and the player taking the car parked on the start pad.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/pickup_type.h"

namespace sc::test {

// Empty when the scene loaded.
inline std::string StartRobotCity(Runtime& runtime, int level) {
  constexpr double kFrame = 1.0 / 60;
  game::MainMenuManager::LevelNum = level;
  if (!runtime.Start("GamePlayNew")) return "GamePlayNew did not load";
  for (int i = 0; i < static_cast<int>(6 / kFrame); ++i) runtime.Step(kFrame);  // the opening
  return {};
}

// Points the pickup offer at the start pad's car and presses USE; empty when it could.
inline std::string UseStartCar(World& world) {
  game::MainManager* manager = game::MainManager::instance.Get();
  if (!manager) return "no MainManager";
  std::vector<game::PickupType*> zones;
  world.FindAllOfType(zones, true);
  for (game::PickupType* zone : zones) {
    if (zone->_pickupCategory == game::PickupCategory::DefaultVehicle) {
      game::PickupOffer::_pickupType = zone;
    }
  }
  if (!game::PickupOffer::_pickupType) return "no DefaultVehicle pickup zone";
  manager->pickupOffer.UsePickupBtnClick();
  return {};
}

}  // namespace sc::test
