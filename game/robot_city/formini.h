// On every player body (the robot and each car template): when the body becomes the one the
// player controls, the GPS route start, the HUD markers and the minimap follow it half a
// second later, and a car becomes the car package's active player vehicle. Each of the three
// is retargeted only when it already has a value, so the scene data decides which of them
// follow the player at all. The minimap and the HUD markers are reached through
// MainManager's references, so they follow only in a scene with the manager.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class Formini : public sc::Component {
  SC_COMPONENT(Formini, sc::Component)

 public:
  static constexpr float kRetargetDelay = 0.5f;  // scaled seconds

  bool IsPlayer = false;

  // Also called by hand by MainManager after each switch of body.
  void OnEnable() override;
  // The delayed half of OnEnable. Skipped when the body was hidden again meanwhile, so a
  // quick switch back and forth never leaves the map on a body the player has left.
  void RetargetToThisBody();

  static void Describe(sc::TypeBuilder<Formini>& t) {
    SC_FIELD(t, IsPlayer);
    SC_OP(t, OnEnable);
    SC_OP(t, RetargetToThisBody);
  }
};

}  // namespace sc::game
