// A touch button of the car controls (accelerator, brake, nitro, ...): it reports whether it
// is being pressed. Press and release come from the UI (or from game code that holds or
// lets go of a button on the player's behalf). A hidden or disabled button reads as
// released.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

class CarUiButton : public Component {
  SC_COMPONENT(CarUiButton, Component)
 public:
  void OnPress() { pressing_ = true; }
  void OnRelease() { pressing_ = false; }
  void SetPressing(bool pressing) { pressing_ = pressing; }
  bool IsPressing() const { return pressing_ && IsActiveAndEnabled(); }
  // 1 while pressed, else 0.
  float Input() const { return IsPressing() ? 1.0f : 0.0f; }

  void OnDisable() override { pressing_ = false; }

  static void Describe(TypeBuilder<CarUiButton>& t) {
    SC_OP(t, OnPress);
    SC_OP(t, OnRelease);
    SC_OP(t, SetPressing);
  }

 private:
  bool pressing_ = false;
};

}  // namespace sc::pkg
