// The base of the UI's interactive controls (buttons, sliders, toggles, input fields).
//
// A control takes input only while it is interactable: its own `interactable` flag is on,
// it is enabled on an active object, and no enabled CanvasGroup above it (up to one with
// ignoreParentGroups) has turned interaction off.
#pragma once

#include "engine/core/core.h"

namespace sc {

class Selectable : public Component {
  SC_COMPONENT(Selectable, Component)
 public:
  bool interactable = true;

  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }

  static void Describe(TypeBuilder<Selectable>& t) {
    SC_FIELD(t, interactable);
    SC_OP(t, SetInteractable);
  }
};

}  // namespace sc
