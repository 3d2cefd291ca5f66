// Press-and-hold on a UI element: `onPointerDown` runs when a pointer (mouse button or
// finger) goes down on the element, `onPointerUp` when that pointer lets go, wherever it is
// by then. For controls that act while held (a pedal, a boost), where a Button's click
// (down and up on the element) comes too late.
//
// One pointer at a time: a second press while held is ignored. A held element always gets
// its release: when it is hidden, disabled or destroyed while held, `onPointerUp` runs from
// OnDisable, so a bound "pressed" state never sticks. Presses are taken only while the
// component is active and enabled and, when the object also has a Selectable (a Button),
// while that control is interactable.
//
// Bindings follow ui_event_binding.h. A bound operation may hide or destroy this object;
// it must not replace or shrink the binding lists.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/ui_event_binding.h"

namespace sc {

class PointerEvents : public Component {
  SC_COMPONENT(PointerEvents, Component)
 public:
  std::vector<UiEventBinding> onPointerDown;
  std::vector<UiEventBinding> onPointerUp;

  // A pointer went down on the element. True when it was taken and onPointerDown ran.
  bool PointerDown();
  // The held pointer let go. True when the element was held and onPointerUp ran.
  bool PointerUp();
  bool IsHeld() const { return held_; }
  // Whether a press would be taken now.
  bool AcceptsPress() const;

  void OnDisable() override { PointerUp(); }

  static void Describe(TypeBuilder<PointerEvents>& t) {
    SC_FIELD(t, onPointerDown);
    SC_FIELD(t, onPointerUp);
    SC_OP(t, PointerDown);
    SC_OP(t, PointerUp);
  }

 private:
  bool held_ = false;
};

}  // namespace sc
