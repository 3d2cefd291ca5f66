/*
 * Runs a grab-and-throw cycle on the component's own enabled flag: enabling opens the socket, a
 * matching trigger entry parents a body to it, and disabling lets the body go with a push. The
 * throw also enables the Effects component found on the body, which handles collisions from then
 * on and deals damage at most once per enabling.
 */
#include "game/robot_city/abilities/pick.h"

#include "engine/physics/collision.h"
#include "game/common/shown.h"
#include "game/robot_city/abilities/tornado.h"
#include "packages/weapon_launcher/damage_receiver.h"
#include "packages/weapon_launcher/weapon_system.h"

namespace sc::game {

namespace {

constexpr int kReserved = 32;

void SetLive(sc::Collider* c, bool live) {
  if (c) c->SetEnabled(live);
}

}  // namespace

void Pick::Start() {
  scratch_.reserve(kReserved);
  if (sc::Collider* trigger = pick.Get()) {
    trigger->SetTrigger(true);
    trigger->SetEnabled(false);
  }
  SetEnabled(false);
  // Set only after the SetEnabled(false) above, so that first close takes the OnDisable branch
  // that just resets the buttons.
  ready_ = true;
}

void Pick::OnEnable() {
  SetLive(pick.Get(), true);
  Item = 0;
  SetShown(grabButton, false);
  SetShown(throwButton, true);
}

// Closing on the first frame is the socket's own set-up, not a throw.
void Pick::OnDisable() {
  if (ready_) {
    ___Throw();
    return;
  }
  SetShown(grabButton, true);
  SetShown(throwButton, false);
}

bool Pick::Wants(const sc::SceneObject& o) const {
  return (o.CompareTag("Vehicle") && TargetItem == kVehicles) ||
         (o.CompareTag("Enemy") && TargetItem == kEnemies);
}

void Pick::OnTriggerEnter(sc::Collider& entering) {
  // Item turns non-zero with the first catch, so one opening of the grab takes one body.
  if (!IsActiveAndEnabled() || Item != 0) return;
  sc::SceneObject& touched = entering.Object();
  if (!Wants(touched)) return;
  // An enemy is taken as the touched object itself. A vehicle is taken by its root, so touching a
  // child part lifts the whole vehicle.
  sc::SceneObject& body = touched.CompareTag("Enemy") ? touched : touched.Root();
  // A body that the socket itself hangs under is refused, because parenting it here would make the
  // hierarchy a loop.
  if (Object().IsChildOf(body)) return;
  Item = TargetItem;
  SetLive(pick.Get(), false);
  entering.SetEnabled(false);
  HoldStill(body, scratch_);
  body.SetParent(&Object());
  held_ = &body;
}

void Pick::Update() {
  if (sc::SceneObject* body = held_.Get()) {
    // Any local offset or turn the body picks up while held is cleared every frame.
    body->SetLocalPosition(sc::Vec3::Zero());
    body->SetLocalRotation(sc::Quat());
  }
}

void Pick::___Throw() {
  // With nothing held, or a body already being destroyed, the push is skipped but the state,
  // buttons and camera shake still run.
  if (sc::SceneObject* body = held_.Get(); body && !body->IsDestroyPending()) {
    // Effects goes on before the push, so its collider is live and its strike flag cleared when
    // the flight begins.
    if (auto* effects = body->GetComponent<Effects>()) effects->SetEnabled(true);
    body->SetParent(nullptr);
    body->SendMessage("ApplyForce", sc::Value(Object().Root().Forward() * kThrowPush));
  }
  held_ = nullptr;
  Item = 0;
  SetLive(pick.Get(), false);
  SetLive(other.Get(), false);
  SetShown(grabButton, true);
  SetShown(throwButton, false);
  sc::pkg::ShakeCamera(GetWorld(), {0, 5, 0}, Object().Position());
}

void Pick::Describe(sc::TypeBuilder<Pick>& t) {
  SC_FIELD(t, pick);
  SC_FIELD(t, other);
  SC_FIELD(t, Item);
  SC_FIELD(t, TargetItem);
  SC_FIELD(t, grabButton);
  SC_FIELD(t, throwButton);
  SC_OP(t, SetGrab);
  SC_OP(t, ___Throw);
}

void Effects::Start() {
  // A humanoid keeps its collider on before it is thrown; other objects get theirs from OnEnable.
  if (!isHumanoid) SetLive(col.Get(), false);
  SetEnabled(false);
}

void Effects::OnEnable() {
  SetLive(col.Get(), true);
  struck_ = false;
}

void Effects::OnCollisionEnter(const sc::Collision& collision) {
  if (!IsActiveAndEnabled()) return;
  if (const sc::SceneObject* effect = Effect.Get(); effect && !collision.contacts.empty()) {
    const sc::ContactPoint& contact = collision.contacts.front();
    GetWorld().Instantiate(*effect, contact.point, sc::Quat::Euler(contact.normal), &Object());
  }
  if (struck_ || !collision.object) return;
  sc::pkg::DamageReceiver* struck = sc::pkg::FindDamageReceiver(*collision.object);
  // Hitting something without a receiver, or the player, does not use up the strike: a body that
  // bounces off the ground first can still deal its damage to the next target.
  if (!struck || struck->IsPlayerBody()) return;
  struck_ = true;
  struck->ReceiveHit(impactDamage);
  if (sc::pkg::DamageReceiver* self = sc::pkg::FindDamageReceiver(Object())) {
    self->ReceiveHit(impactDamage);
  }
}

}  // namespace sc::game
