// TriggerEnabler: sits on an offer zone and re-arms it. An offer disables the zone's collider
// when it opens, so the zone cannot fire again while its panel is up; whoever closes the offer
// asks this component to switch the collider back on a few seconds later.
#pragma once

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::game {

class TriggerEnabler : public sc::Component {
  SC_COMPONENT(TriggerEnabler, sc::Component)

 public:
  sc::Ref<sc::Collider> _boxCollider;  // the zone's collider

  // Re-arms the zone `time` seconds (scaled) from now.
  void EnableTrigger(int time);
  sc::Routine OnEnableTriggerCall(int delayTime);

  static void Describe(sc::TypeBuilder<TriggerEnabler>& t) {
    SC_FIELD(t, _boxCollider);
    SC_OP(t, EnableTrigger);
  }
};

}  // namespace sc::game
