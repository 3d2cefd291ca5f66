/*
 * Picks the touch controls to show in one pass over the world's objects.
 */
#include "engine/ui/on_screen_controls.h"

namespace sc {

const OnScreenControls* FindWantedControls(const World& world) {
  const OnScreenControls* wanted = nullptr;
  bool covered = false;
  world.ForEachObject(
      [&](SceneObject& o) {
        if (covered) return;
        if (auto* panel = o.GetComponent<ModalPanel>();
            panel && panel->IsActiveAndEnabled() && !panel->keepsOnScreenControls) {
          covered = true;
          return;
        }
        // Keeps the first match but lets the walk go on, since a covering panel may come later.
        if (wanted) return;
        if (auto* c = o.GetComponent<OnScreenControls>(); c && c->IsActiveAndEnabled()) wanted = c;
      },
      false);
  return covered ? nullptr : wanted;
}

}  // namespace sc
