/*
 * Drives the enemy at two rates: Update refreshes the agent's destination, while the PursuitCheck
 * routine begun in Start measures the distance and picks StandAndAttack or Chase. Those two switch
 * the agent, the animator flags and the body together, so the three stay in agreement. Attack and
 * ShootHandGun do not consult that state; they act whenever they are called.
 */
#include "game/enemies/robot_enemy_ai_custom.h"

#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/damage_manager.h"
#include "game/robot_city/player_bodies.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::game {

void RobotEnemyAICustom::Describe(sc::TypeBuilder<RobotEnemyAICustom>& t) {
  SC_FIELD(t, handGuns);
  SC_FIELD(t, player);
  SC_FIELD(t, AttackDistance);
  SC_FIELD(t, reloadDelay);
  SC_FIELD(t, damageAmount);
  SC_FIELD(t, IsAnimal);
  SC_FIELD(t, DeadEffect);
  SC_FIELD(t, attackPos);
  SC_FIELD(t, AttackSound);
  SC_FIELD(t, deathSounds);
  SC_OP(t, Attack);
  SC_OP(t, ShootHandGunLeft);
  SC_OP(t, ShootHandGunRight);
  SC_OP(t, death);
}

void RobotEnemyAICustom::Start() {
  // A live PlayerBodies replaces the configured player; without one the configured value stays.
  // The references are filled before the routine starts, because PursuitCheck ends when it finds
  // no player or agent.
  if (PlayerBodies* bodies = PlayerBodies::Live()) player = bodies->tpsPlayer;
  agent_ = GetComponent<sc::NavMeshAgent>();
  animator_ = GetComponent<sc::Animator>();
  runId_ = sc::Animator::StringToHash("Run");
  attackId_ = sc::Animator::StringToHash("Attack");
  StartRoutine(PursuitCheck());
}

void RobotEnemyAICustom::Update() {
  sc::SceneObject* target = player.Get();
  sc::NavMeshAgent* agent = agent_.Get();
  // Runs during an attack too. What holds the enemy in place then is SetStopped, not a missing
  // destination.
  if (target && agent && agent->IsActiveAndEnabled()) agent->SetDestination(target->Position());
}

// Without a target Update does nothing, and PursuitCheck ends the next time it looks.
void RobotEnemyAICustom::OnDisable() { player = nullptr; }

sc::Routine RobotEnemyAICustom::PursuitCheck() {
  for (;;) {
    sc::SceneObject* target = player.Get();
    sc::NavMeshAgent* agent = agent_.Get();
    // This finishes the routine instead of skipping one turn, and only Start begins it.
    if (!target || !agent || !agent->IsActiveAndEnabled()) co_return;
    // The limit itself counts as out of reach: with AttackDistance 20, a player at 19.5 is
    // attacked and one at exactly 20 is chased.
    if (sc::Distance(Object().Position(), target->Position()) < AttackDistance) {
      StandAndAttack(*target);
    } else {
      Chase(*target);
    }
    co_await sc::WaitForSeconds(1.0f);
  }
}

void RobotEnemyAICustom::StandAndAttack(sc::SceneObject& target) {
  attacking_ = true;
  agent_->SetStopped(true);
  if (sc::Animator* a = animator_.Get()) {
    a->SetBool(runId_, false);
    a->SetBool(attackId_, true);
  }
  sc::Vec3 look = target.Position();
  look.y = Object().Position().y;  // turn about the vertical only
  // A target straight above or below flattens onto the enemy's own position, which leaves no
  // direction to face, so the current heading is kept.
  if (sc::Distance(look, Object().Position()) > 1e-3f) Object().LookAt(look);
  // A kinematic body is not pushed about by forces or collisions while it stands. Chase turns this
  // off again, and animals skip both switches.
  if (!IsAnimal) SetBodyKinematic(true);
}

void RobotEnemyAICustom::Chase(sc::SceneObject& target) {
  attacking_ = false;
  if (!IsAnimal) SetBodyKinematic(false);
  if (sc::Animator* a = animator_.Get()) {
    a->SetBool(runId_, true);
    a->SetBool(attackId_, false);
  }
  agent_->SetDestination(target.Position());
  agent_->SetStopped(false);
}

void RobotEnemyAICustom::SetBodyKinematic(bool kinematic) {
  if (auto* body = GetComponent<sc::RigidBody>()) body->SetKinematic(kinematic);
}

// Every player collider in reach takes the hit, so a body of several colliders takes it
// several times.
void RobotEnemyAICustom::Attack() {
  sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  if (!physics) return;
  const sc::Vec3 centre = attackPos ? attackPos->Position() : Object().Position();
  physics->OverlapSphere(centre, kMeleeRadius, sc::kAllLayers, true, inReach_);
  for (sc::Collider* c : inReach_) {
    sc::SceneObject& o = c->Object();
    if (o.Tag() != "Player") continue;
    if (auto* receiver = o.GetComponent<DamageManager>()) receiver->ApplyDamage(damageAmount);
  }
}

void RobotEnemyAICustom::ShootHandGun(size_t index) {
  // An enemy with fewer guns, or with an empty entry, does not fire for that index.
  if (index >= handGuns.size() || !handGuns[index]) return;
  if (auto* gun = handGuns[index]->GetComponent<sc::pkg::WeaponController>()) gun->Shoot();
}

}  // namespace sc::game
