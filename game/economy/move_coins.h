// MoveCoins: a screen item that waits 0.25 s, then flies to `target` at `speed` units a second
// and is destroyed 1 s after it set off.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class MoveCoins : public sc::Component {
  SC_COMPONENT(MoveCoins, sc::Component)

 public:
  float speed = 10;
  sc::Ref<sc::SceneObject> target;
  bool startMove = false;

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<MoveCoins>& t) {
    SC_FIELD(t, speed);
    SC_FIELD(t, target);
    SC_FIELD(t, startMove);
  }

 private:
  sc::Routine SetOff();
};

}  // namespace sc::game
