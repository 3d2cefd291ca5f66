/*
 * Passes an object's enable and disable on to the event lists bound to them in the scene.
 */
#include "game/ui_helpers/event_relays.h"

namespace sc::game {

void EnableObjects::OnEnable() { sc::InvokeAll(OnEnableEvent); }
void EnableObjects::OnDisable() { sc::InvokeAll(OnDisableEvent); }

void OnEnableandDisable::OnEnable() { sc::InvokeAll(_onEnable); }
void OnEnableandDisable::OnDisable() { sc::InvokeAll(_onDisable); }

}  // namespace sc::game
