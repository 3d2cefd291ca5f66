/*
 * The cash counter climbs from the number in its own text, not from a stored total, and both enemy
 * lookups share one range check.
 */
#include "game/shooter/match_manager_steps.h"

#include "engine/core/format.h"
#include "game/shooter/shown_number.h"

namespace sc::game {

sc::Routine CashCountUp(sc::Ref<sc::Text> counter, sc::Random& rng) {
  for (int i = 0; i < 10; ++i) {
    co_await sc::WaitForSeconds(0.02);
    // Ten steps add between 100 and 690 in all; the counter is tested again after each wait.
    if (counter) counter->SetText(sc::FormatInt(ShownNumber(*counter) + rng.Range(10, 70)));
  }
}

sc::SceneObject* EnemyAt(const std::vector<sc::Ref<sc::SceneObject>>& enemies, int id) {
  if (id < 0 || id >= static_cast<int>(enemies.size())) return nullptr;
  return enemies[static_cast<std::size_t>(id)].Get();
}

sc::SceneObject* RandomEnemy(const std::vector<sc::Ref<sc::SceneObject>>& enemies,
                             sc::Random& rng) {
  if (enemies.empty()) return nullptr;
  return EnemyAt(enemies, rng.Range(0, static_cast<int>(enemies.size())));
}

}  // namespace sc::game
