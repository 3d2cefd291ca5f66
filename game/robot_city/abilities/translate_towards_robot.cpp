/*
 * Moves an object towards `TargetPos` by writing its position, then hands it to physics when
 * kicked. Start makes the body kinematic so that Update alone places it; ApplyKick reverses that
 * and schedules Dead, which FyingPower calls directly. Once `stop` is set, both kinds of drawing
 * in end, and nothing here clears it.
 */
#include "game/robot_city/abilities/translate_towards_robot.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/weapon_launcher/damage_receiver.h"

namespace sc::game {

namespace {

// Returns the first enabled receiver in component order, passing over those already being
// destroyed.
sc::pkg::DamageReceiver* ReceiverOn(const sc::SceneObject& o) {
  for (int i = 0; i < o.ComponentCount(); ++i) {
    sc::Component* c = o.ComponentAt(i);
    if (!c->IsEnabled() || c->IsDestroyPending()) continue;
    if (auto* r = dynamic_cast<sc::pkg::DamageReceiver*>(c)) return r;
  }
  return nullptr;
}

void Wreck(sc::pkg::DamageReceiver* r, int damage) {
  if (r && !r->IsPlayerBody()) r->ReceiveHit(damage);
}

}  // namespace

void TranslateTowardsRobot::Start() {
  if (auto* rb = GetComponent<sc::RigidBody>()) rb->SetKinematic(true);
}

void TranslateTowardsRobot::Update() {
  const sc::SceneObject* to = TargetPos.Get();
  if (!to || stop) return;
  sc::SceneObject& self = Object();
  const float dt = GetWorld().Time().DeltaTime();
  if (Istranslate) {
    // Distance is tested before the step, so the object can end slightly inside the limit: at 5.1
    // m a 0.02 s frame moves it 0.4 m to 4.7 m, and the next frame sets `stop`.
    if ((to->Position() - self.Position()).Length() > kStopDistance) {
      self.SetPosition(sc::MoveTowards(self.Position(), to->Position(), kFlySpeed * dt));
    } else {
      stop = true;
    }
  }
  // Covers a `dt` share of the remaining gap, so it slows as it nears: 10 m away, a 0.02 s frame
  // moves it 0.2 m.
  if (IstranslateUp) self.SetPosition(sc::Lerp(self.Position(), to->Position(), sc::Clamp01(dt)));
}

void TranslateTowardsRobot::ApplyKick(sc::Vec3 dir) {
  if (auto* agent = GetComponent<sc::NavMeshAgent>()) agent->SetEnabled(false);
  if (auto* ai = GetComponent<sc::pkg::AIShooter>()) ai->SetEnabled(false);
  if (auto* rb = GetComponent<sc::RigidBody>()) {
    rb->SetConstraints(0);
    rb->SetKinematic(false);
    // An impulse is divided by mass: an enemy of mass 3 gains 20 m/s per unit of `dir`, while
    // other objects gain 2 m/s whatever their mass.
    const sc::Vec3 push =
        Object().CompareTag("Enemy") ? dir * kEnemyKick : dir * rb->mass * kOtherKick;
    rb->AddForce(push, sc::ForceMode::Impulse);
  }
  Invoke("Dead", kKickDeath);
}

void TranslateTowardsRobot::FyingPower() { Dead(); }

void TranslateTowardsRobot::Dead() {
  sc::SceneObject& self = Object();
  Wreck(ReceiverOn(self), kWreckDamage);
  if (sc::SceneObject* parent = self.Parent()) {
    Wreck(sc::pkg::FindDamageReceiver(*parent), kWreckDamage);
  }
  if (auto* ai = GetComponent<sc::pkg::AICharacter>()) {
    sc::pkg::Damage hit;
    hit.damageValue = kWreckDamage;
    hit.hitPosition = self.Position();
    hit.hitReaction = false;
    hit.reactionId = 0;
    hit.sender = &self;
    ai->TakeDamage(hit);
  }
}

}  // namespace sc::game
