// The player's body that the world sees right now: the car while the player drives it,
// the robot on foot. What other code would find by the "Player" tag, without a lookup.
#pragma once

#include "game/robot_city/player_bodies.h"

namespace sc::game {

inline sc::SceneObject* ActivePlayerBody(const PlayerBodies& bodies) {
  if (bodies.currentState == 1 && bodies.spawnedMainCar) return bodies.spawnedMainCar.Get();
  return bodies.tpsPlayer.Get();
}

}  // namespace sc::game
