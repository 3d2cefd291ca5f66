/*
 * Waits in a routine, then switches the zone's collider on; each call starts its own wait and
 * cancels none.
 */
#include "game/robot_city/abilities/trigger_enabler.h"

namespace sc::game {

void TriggerEnabler::EnableTrigger(int time) { StartRoutine(OnEnableTriggerCall(time)); }

sc::Routine TriggerEnabler::OnEnableTriggerCall(int delayTime) {
  co_await sc::WaitForSeconds(static_cast<float>(delayTime));
  if (sc::Collider* zone = _boxCollider.Get()) zone->SetEnabled(true);
}

}  // namespace sc::game
