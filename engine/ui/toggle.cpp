/*
 * Stores the changed state before notifying, so a listener that sets the same value again ends
 * without recursing.
 */
#include "engine/ui/toggle.h"

namespace sc {

void Toggle::SetIsOn(bool on) {
  if (isOn == on) return;
  isOn = on;
  World::CallbackScope scope(GetWorld());
  InvokeAll(onValueChanged, Value(on));
  listeners_.Invoke(on);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn);
  return true;
}

}  // namespace sc
