/*
 * Passes fixed damage to the EnemyCar that a particle strikes; other tags, and tagged objects
 * without that component, are ignored.
 */
#include "game/robot_city/player_particle_collision.h"

#include "game/robot_city/enemy_car.h"

namespace sc::game {

void PlayerParticleCollision::OnParticleCollision(sc::SceneObject& other) {
  if (other.Tag() != "Enemy") return;
  if (auto* car = other.GetComponent<EnemyCar>()) car->EnemyCarHealthHandler(kDamagePerParticle);
}

}  // namespace sc::game
