// The jet's exhaust: a flame behind the nozzle while the jet flies (its flight controller is
// enabled), short at cruise and stretched long with the afterburner while the stick pushes
// forward. The `flame` object is scaled along its own z axis (its shapes hang behind it) and
// flickers a little; it hides when the jet is parked or frozen. A look only.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class JetCustomControl;

class JetExhaust : public sc::Component {
  SC_COMPONENT(JetExhaust, sc::Component)

 public:
  sc::Ref<JetCustomControl> jet;
  sc::Ref<sc::SceneObject> flame;
  float cruiseLength = 0.6f;  // the flame's z scale with the stick centred
  float fullLength = 2.2f;    // and with the stick fully forward
  float flicker = 0.08f;      // share of the length it flickers by
  float response = 3;         // per second: how fast the flame follows the stick

  // 0 at cruise, 1 at full afterburner (smoothed).
  float Burn() const { return burn_; }

  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<JetExhaust>& t) {
    SC_FIELD(t, jet);
    SC_FIELD(t, flame);
    SC_FIELD(t, cruiseLength);
    SC_FIELD(t, fullLength);
    SC_FIELD(t, flicker);
    SC_FIELD(t, response);
  }

 private:
  float burn_ = 0;
};

}  // namespace sc::game
