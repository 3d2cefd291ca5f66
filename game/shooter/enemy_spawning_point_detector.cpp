/*
 * Asks the physics world for the colliders on one layer around the object and lists the objects
 * they sit on.
 */
#include "game/shooter/enemy_spawning_point_detector.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"

namespace sc::game {

const std::vector<sc::Ref<sc::SceneObject>>&
EnemySpawningPointDetector::GetEnemiesSpawningPoints() {
  // Cleared before the physics check, so a call without a physics world can't return the previous
  // result. Callers get a reference to this same list, which the next call refills.
  surroundingEnemies.clear();
  sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  if (!physics) return surroundingEnemies;
  physics->OverlapSphere(Object().Position(), radius, kSpawnPointMask, true, hits_);
  for (sc::Collider* collider : hits_) {
    if (collider) surroundingEnemies.emplace_back(&collider->Object());
  }
  return surroundingEnemies;
}

}  // namespace sc::game
