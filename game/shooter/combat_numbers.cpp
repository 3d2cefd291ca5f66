/*
 * Rolls the floating numbers and hands them to a display, which does the drawing.
 */
#include "game/shooter/combat_numbers.h"

namespace sc::game {

using sc::pkg::FloatingTextKind;

// Each test relies on the ones before it: 4 fails the first two and stops at Miss. Heal takes
// whatever is left, three of the nine rolls against two for each other kind.
FloatingTextKind CombatNumberKind(int r) {
  if (r <= 1) return FloatingTextKind::Hit;
  if (r <= 3) return FloatingTextKind::CriticalHit;
  if (r <= 5) return FloatingTextKind::Miss;
  return FloatingTextKind::Heal;
}

void ShowCombatNumber(sc::pkg::FloatingTextDisplay* display, const sc::SceneObject& at,
                      sc::Random& rng) {
  if (!display || !display->IsActiveAndEnabled()) return;
  // Range leaves out its upper bound, so 99 is never rolled. The value is drawn before the kind,
  // and swapping them would change what a given random sequence shows.
  int value = rng.Range(10, 99);
  FloatingTextKind kind = CombatNumberKind(rng.Range(0, 9));
  display->Show(at, value, kind);
}

void ShowFloatingDamage(sc::pkg::FloatingTextDisplay* display, const sc::SceneObject& at, int id,
                        sc::Random& rng, sc::SceneObject* parent) {
  if (!display || !display->IsActiveAndEnabled() || (id != 0 && id != 1)) return;
  display->Show(at, rng.Range(13, 21),
                id == 1 ? FloatingTextKind::CriticalHit : FloatingTextKind::Hit, parent);
}

sc::pkg::FloatingTextDisplay* DisplayUnder(sc::SceneObject* parent) {
  return parent ? parent->GetComponentInChildren<sc::pkg::FloatingTextDisplay>(true) : nullptr;
}

}  // namespace sc::game
