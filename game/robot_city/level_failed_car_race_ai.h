// levelFailedCarRaceAI: on the opponent car of a race. When the opponent reaches the goal
// marker (a trigger tagged "poleparticle") the level fails, unless the player got there
// first and the level is already won.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class levelFailedCarRaceAI : public sc::Component {
  SC_COMPONENT(levelFailedCarRaceAI, sc::Component)

 public:
  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<levelFailedCarRaceAI>&) {}
};

}  // namespace sc::game
