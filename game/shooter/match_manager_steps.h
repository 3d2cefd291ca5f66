// Steps the shooter's match manager and its gang-city twin share.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

// After a kill: ten times, 0.02 s apart (scaled time), the cash counter shows what it shows
// plus 10 to 69. Display only: nothing is stored.
sc::Routine CashCountUp(sc::Ref<sc::Text> counter, sc::Random& rng);

// Entry `id` of `enemies`, or null out of range.
sc::SceneObject* EnemyAt(const std::vector<sc::Ref<sc::SceneObject>>& enemies, int id);

// An entry of `enemies` drawn uniformly, or null when there is none.
sc::SceneObject* RandomEnemy(const std::vector<sc::Ref<sc::SceneObject>>& enemies, sc::Random& rng);

}  // namespace sc::game
