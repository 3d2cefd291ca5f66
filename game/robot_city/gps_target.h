// On a mission's destinations (checkpoints, goal markers): the GPS routes the player to the
// live one with the lowest `order`. Mission objects are spawned when a mission starts, so
// the scene cannot point the GPS at them; they announce themselves instead. When the last
// one goes (passed, or the mission ended) the route is wiped rather than left pointing at a
// place already reached.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class GpsTarget : public sc::Component {
  SC_COMPONENT(GpsTarget, sc::Component)

 public:
  int order = 0;  // lower comes first

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<GpsTarget>& t) { SC_FIELD(t, order); }
};

}  // namespace sc::game
