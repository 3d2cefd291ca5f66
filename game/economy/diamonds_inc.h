// DiamondsInc: a gang-city diamond pickup worth 2 diamonds ("_diamond"), taken by a collider
// tagged "Player". It hides at once, bursts where its parent stands, and is gone 0.5 s later.
#pragma once

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::game {

class DiamondsInc : public sc::Component {
  SC_COMPONENT(DiamondsInc, sc::Component)

 public:
  static constexpr int kDiamonds = 2;
  static constexpr float kDestroyDelay = 0.5f;

  sc::Ref<sc::SceneObject> DiamondExplode;  // template of the burst

  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<DiamondsInc>& t) { SC_FIELD(t, DiamondExplode); }

 private:
  // One pickup pays once, even when two of the player's colliders touch it in one frame.
  bool taken_ = false;
};

}  // namespace sc::game
