// The base of drawn UI elements (texts and images): a tint colour and whether taps stop on
// it. The component's enabled flag shows and hides the element.
#pragma once

#include "engine/core/core.h"

namespace sc {

class Graphic : public Component {
  SC_COMPONENT(Graphic, Component)
 public:
  Color color = Color::White();
  // Taps on the element stop here (and reach the controls it belongs to).
  bool raycastTarget = true;

  void SetColor(Color c) { color = c; }
  // Whether the front end draws it: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }

  static void Describe(TypeBuilder<Graphic>& t) {
    SC_FIELD(t, color);
    SC_FIELD(t, raycastTarget);
    SC_OP(t, SetColor);
  }
};

}  // namespace sc
