/*
 * Decides whether a control takes input, testing its own state before walking up the canvas
 * groups.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"

namespace sc {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Object());
}

}  // namespace sc
