// On the player's bodies: what touching the mission's objects does. Coins named
// "coinpickup", checkpoints named "Level1CP" and goal markers tagged "poleparticle" score
// or finish the level by its number; bumping into an "Enemy" deals 100 damage at most once
// every 2 s (game time). The damage goes out as the "ApplyDamage" operation (one number
// argument, hit points) to every component of the enemy's object that has it.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class LevelFlow;

class GetMissionScript : public sc::Component {
  SC_COMPONENT(GetMissionScript, sc::Component)

 public:
  static constexpr int kEnemyContactDamage = 100;
  static constexpr float kContactCooldown = 2;  // s

  bool waitforsometime = false;  // contact-damage cooldown running

  void OnTriggerEnter(sc::Collider& other) override;
  void OnCollisionEnter(const sc::Collision& collision) override;

  static void Describe(sc::TypeBuilder<GetMissionScript>& t) { SC_FIELD(t, waitforsometime); }

 private:
  void EndCooldown() { waitforsometime = false; }
  sc::Routine Cooldown();
  void PickCoin(LevelFlow& m, sc::SceneObject& coin);
  void ReachGoal(LevelFlow& m, sc::SceneObject& marker);
  // The jet is frozen where it met the goal, so the delivery ends in the air; other bodies
  // carry no jet and are left as they are.
  void StopJetOnThisBody();
};

}  // namespace sc::game
