/*
 * Runs a click's handlers inside a callback scope, so scene loads wait.
 */
#include "engine/ui/button.h"

namespace sc {

bool Button::Click() {
  if (!IsInteractable()) return false;
  World::CallbackScope scope(GetWorld());
  InvokeAll(onClick);
  listeners_.Invoke();
  return true;
}

}  // namespace sc
