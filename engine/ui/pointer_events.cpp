/*
 * Pairs each release with one taken press through held_, running the bindings for both.
 */
#include "engine/ui/pointer_events.h"

#include "engine/ui/selectable.h"

namespace sc {

bool PointerEvents::AcceptsPress() const {
  if (!IsActiveAndEnabled() || IsDestroyPending() || Object().IsDestroyPending()) return false;
  const Selectable* control = GetComponent<Selectable>();
  return !control || control->IsInteractable();
}

bool PointerEvents::PointerDown() {
  if (held_ || !AcceptsPress()) return false;
  // Set before the bindings run, so if one hides this object, OnDisable still finds it held and
  // sends the release.
  held_ = true;
  World::CallbackScope scope(GetWorld());
  InvokeAll(onPointerDown);
  return true;
}

bool PointerEvents::PointerUp() {
  if (!held_) return false;
  // Cleared first: a bound operation that hides this object re-enters through OnDisable.
  held_ = false;
  World::CallbackScope scope(GetWorld());
  InvokeAll(onPointerUp);
  return true;
}

}  // namespace sc
