// RobotEnemyAICustom: a hostile robot or animal that chases the player's robot on the
// navigation mesh and attacks it at close range. Each frame it heads for the player; once a
// second it decides between chasing and attacking. The animator's events call Attack (the
// melee hit) and the hand guns' shots. Its death is the DamageManager's business.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"

namespace sc::game {

class RobotEnemyAICustom : public sc::Component {
  SC_COMPONENT(RobotEnemyAICustom, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> handGuns;  // 0 left, 1 right: weapon controllers
  sc::Ref<sc::SceneObject> player;                 // taken on the first frame
  float AttackDistance = 20;
  float reloadDelay = 2;
  int damageAmount = 0;
  bool IsAnimal = false;
  sc::Ref<sc::SceneObject> DeadEffect;
  sc::Ref<sc::SceneObject> attackPos;
  std::vector<std::string> AttackSound;
  std::vector<std::string> deathSounds;

  void Attack();
  void ShootHandGunLeft() { ShootHandGun(0); }
  void ShootHandGunRight() { ShootHandGun(1); }
  void death() {}

  // True while it stands and attacks (between two pursuit checks).
  bool IsAttacking() const { return attacking_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<RobotEnemyAICustom>& t);

 private:
  static constexpr float kMeleeRadius = 15;  // metres around attackPos

  sc::Routine PursuitCheck();
  void StandAndAttack(sc::SceneObject& target);
  void Chase(sc::SceneObject& target);
  void SetBodyKinematic(bool kinematic);
  void ShootHandGun(size_t index);

  sc::Ref<sc::NavMeshAgent> agent_;
  sc::Ref<sc::Animator> animator_;
  bool realod_ = false;
  bool attacking_ = false;
  int runId_ = 0;
  int attackId_ = 0;
  std::vector<sc::Collider*> inReach_;  // the melee hit's scratch
};

}  // namespace sc::game
