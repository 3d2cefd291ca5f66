// LootBoxHandler: a loot box that opens by itself. From its first frame, in game time: the
// "OpenBox" trigger at 0.5 s, coins from 1 s to 4 s, the "BoxOut" trigger at 4 s, confetti in
// place of the box at 5.5 s, and the box gone at 9.5 s. A box destroyed earlier (with its
// scene) runs none of the steps left.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/core.h"

namespace sc::game {

class LootBoxHandler : public sc::Component {
  SC_COMPONENT(LootBoxHandler, sc::Component)

 public:
  sc::Ref<sc::Animator> lootBoxAnimator;
  sc::Ref<sc::SceneObject> coinParticle;
  sc::Ref<sc::SceneObject> snowBoxContainer;
  sc::Ref<sc::SceneObject> confettiParticle;

  void Start() override;

  static void Describe(sc::TypeBuilder<LootBoxHandler>& t) {
    SC_FIELD(t, lootBoxAnimator);
    SC_FIELD(t, coinParticle);
    SC_FIELD(t, snowBoxContainer);
    SC_FIELD(t, confettiParticle);
  }

 private:
  sc::Routine Open();
};

}  // namespace sc::game
