/*
 * Tests the tag on the entering collider's own object, and invokes the bindings again on each
 * entry.
 */
#include "game/shooter/game_over_trigger.h"

#include "engine/physics/collider.h"

namespace sc::game {

void GameOverTrigger::OnTriggerEnter(sc::Collider& other) {
  if (other.Object().CompareTag("Player")) sc::InvokeAll(GameOverEvent);
}

}  // namespace sc::game
