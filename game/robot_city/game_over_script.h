// On a mission's fail triggers and obstacles: touching them with the player's body or car
// fails the level. A race's finish line (`isAIRace`) instead fails when the opponent car
// (tagged "Target") gets there.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class gameOverScript : public sc::Component {
  SC_COMPONENT(gameOverScript, sc::Component)

 public:
  static constexpr float kFailDelay = 2;  // s

  bool isAIRace = false;

  void OnTriggerEnter(sc::Collider& other) override;
  void OnCollisionEnter(const sc::Collision& collision) override;
  void OnWheelHit();

  static void Describe(sc::TypeBuilder<gameOverScript>& t) {
    SC_FIELD(t, isAIRace);
    SC_OP(t, OnWheelHit);
  }

 private:
  void FailOnPlayer(const sc::SceneObject& other);
  void Fail();
};

}  // namespace sc::game
