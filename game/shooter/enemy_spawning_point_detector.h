// EnemySpawningPointDetector: finds the enemy spawn points around its object (usually the
// player): every collider on the spawn-point layer within `radius`.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc {
class Collider;
}

namespace sc::game {

class EnemySpawningPointDetector : public sc::Component {
  SC_COMPONENT(EnemySpawningPointDetector, sc::Component)

 public:
  static constexpr std::uint32_t kSpawnPointMask = 1u << 19;

  float radius = 50;  // m
  std::vector<sc::Ref<sc::SceneObject>> surroundingEnemies;

  // Clears and refills surroundingEnemies; the list stays empty without a physics world.
  const std::vector<sc::Ref<sc::SceneObject>>& GetEnemiesSpawningPoints();

  static void Describe(sc::TypeBuilder<EnemySpawningPointDetector>& t) {
    SC_FIELD(t, radius);
    SC_FIELD(t, surroundingEnemies);
  }

 private:
  std::vector<sc::Collider*> hits_;
};

}  // namespace sc::game
