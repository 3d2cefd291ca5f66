// EnemyHealthBar: the bar over an enemy's head. It scales its `bar` object along x with
// the hit points left of the DamageManager on its object, from `fullHP` (the HP it had on
// its first frame) down to nothing.
#pragma once

#include "engine/core/core.h"
#include "game/enemies/damage_manager.h"

namespace sc::game {

class EnemyHealthBar : public sc::Component {
  SC_COMPONENT(EnemyHealthBar, sc::Component)

 public:
  sc::Ref<sc::SceneObject> bar;
  float width = 1.6f;  // metres at full health

  float Fraction() const { return fraction_; }

  void Start() override;
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<EnemyHealthBar>& t) {
    SC_FIELD(t, bar);
    SC_FIELD(t, width);
  }

 private:
  sc::Ref<DamageManager> damage_;
  int fullHP_ = 0;
  int shownHP_ = -1;
  float fraction_ = 1;
};

}  // namespace sc::game
