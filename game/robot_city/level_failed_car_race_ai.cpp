#include "game/robot_city/level_failed_car_race_ai.h"

#include "engine/physics/collider.h"
#include "game/robot_city/level_flow.h"

namespace sc::game {

void levelFailedCarRaceAI::OnTriggerEnter(sc::Collider& other) {
  if (other.Object().Tag() != "poleparticle") return;
  LevelFlow* flow = LevelFlow::Live();
  // A race the player has won stays won when the opponent comes in second.
  if (!flow || flow->isCompleted) return;
  flow->LevelFailed();
}

}  // namespace sc::game
