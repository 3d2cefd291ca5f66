// EnemyHeadshot: the head marker of a shooter enemy. It sits on the head's own collider, which
// has no Health of its own: a shot that lands there hurts the body as any shot does and, in
// the player's hands, counts a headshot (PlayerShotHooks).
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class EnemyHeadshot : public sc::Component {
  SC_COMPONENT(EnemyHeadshot, sc::Component)

 public:
  static void Describe(sc::TypeBuilder<EnemyHeadshot>&) {}
};

}  // namespace sc::game
