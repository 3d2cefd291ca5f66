// The player's body that the world sees right now: the car while the player drives it,
// the robot on foot. What other code would find by the "Player" tag, without a lookup.
#pragma once

#include "game/robot_city/main_manager.h"

namespace sc::game {

inline sc::SceneObject* ActivePlayerBody(const MainManager& manager) {
  if (manager.currentState == 1 && manager.spawnedMainCar) return manager.spawnedMainCar.Get();
  return manager.tpsPlayer.Get();
}

}  // namespace sc::game
