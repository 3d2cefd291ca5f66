#include "game/robot_city/level_failed_car_race_ai.h"

#include "engine/physics/collider.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

void levelFailedCarRaceAI::OnTriggerEnter(sc::Collider& other) {
  if (other.Object().Tag() != "poleparticle") return;
  MainManager* manager = MainManager::instance.Get();
  // A race the player has won stays won when the opponent comes in second.
  if (!manager || manager->isCompleted) return;
  manager->LevelFailed();
}

}  // namespace sc::game
