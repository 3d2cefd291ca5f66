#include "game/enemies/particle_helpers.h"

namespace sc::game {

// Only a hide of the object itself: a component switched off, or a scene going away, is
// not the effect ending.
void particleHandler::OnDisable() {
  if (!Object().ActiveSelf() && !Object().IsDestroyPending()) Invoke("ShowThisObj", time);
}

void particleHandler::ShowThisObj() { Object().SetActive(true); }

}  // namespace sc::game
