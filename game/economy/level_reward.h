// LevelReward: what the double-reward offer needs from the play scene it sits in, the points of
// the level just completed and the scene's own no-video panel. A play mode puts a component
// derived from this beside its level-complete panel; the economy never names the mode.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class LevelReward : public sc::Component {
  SC_COMPONENT(LevelReward, sc::Component)

 public:
  virtual int LevelPoints() const { return 0; }
  virtual void ShowVideoNotAvailable() {}

  static void Describe(sc::TypeBuilder<LevelReward>&) {}
};

}  // namespace sc::game
