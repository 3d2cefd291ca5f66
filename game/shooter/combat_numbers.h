// The shooter's floating numbers. A player's shot that lands on an enemy shows a combat
// number drawn at random: hit, critical hit, miss or heal, valued 10 to 98. The match
// managers' TriggerFloatingDamage shows a damage number of 13 to 20 instead, a hit or a
// critical hit. Without a display nothing is shown and nothing is drawn at random.
#pragma once

#include "engine/core/core.h"
#include "packages/floating_text/floating_text.h"

namespace sc::game {

// The kind of combat number for r in 0 to 8: 0-1 hit, 2-3 critical hit, 4-5 miss, 6-8 heal.
sc::pkg::FloatingTextKind CombatNumberKind(int r);

// A random combat number over `at`.
void ShowCombatNumber(sc::pkg::FloatingTextDisplay* display, const sc::SceneObject& at,
                      sc::Random& rng);

// A damage number rolled from 13 to 20 over `at`, grouped under `parent`: a hit for id 0, a
// critical hit for id 1, nothing for any other id.
void ShowFloatingDamage(sc::pkg::FloatingTextDisplay* display, const sc::SceneObject& at, int id,
                        sc::Random& rng, sc::SceneObject* parent);

// The display of the floating numbers under `parent`: on it, or the first below it.
sc::pkg::FloatingTextDisplay* DisplayUnder(sc::SceneObject* parent);

}  // namespace sc::game
