// An image effect on a camera (blur, night vision, old film, ...), as the game toggles it.
// The front end looks up the effect by `kind` and blends it in by `fade`; unknown kinds are
// ignored. The component's own enabled flag switches the effect on and off.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/render/unit_float.h"

namespace sc {

class CameraEffect : public Component {
  SC_COMPONENT(CameraEffect, Component)
 public:
  std::string kind;
  // 0 = no visible effect, 1 = full strength.
  UnitFloat fade = 1.0f;

  static void Describe(TypeBuilder<CameraEffect>& t) {
    SC_FIELD(t, kind);
    SC_FIELD(t, fade).Range(0, 1);
  }
};

}  // namespace sc
