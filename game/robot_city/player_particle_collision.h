// PlayerParticleCollision: on the player's particle weapons. Each particle that strikes an
// enemy car (an object tagged "Enemy" carrying an EnemyCar) takes 10 of its health.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class PlayerParticleCollision : public sc::Component {
  SC_COMPONENT(PlayerParticleCollision, sc::Component)

 public:
  static constexpr float kDamagePerParticle = 10;

  void OnParticleCollision(sc::SceneObject& other) override;

  static void Describe(sc::TypeBuilder<PlayerParticleCollision>&) {}
};

}  // namespace sc::game
