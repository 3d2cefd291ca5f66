/*
 * Turns trigger contacts of the fist, foot and staff into pushes. One enabled stretch is one
 * swing: enabling forgets the earlier targets and turns the collider on, each entry goes through
 * KnockAway, which chooses the push by tag, and disabling turns the collider off. The staff also
 * asks KickBoxingHandler which strike is running before it pushes.
 */
#include "game/robot_city/abilities/power_hits.h"

#include <algorithm>

#include "game/robot_city/abilities/kick_boxing_handler.h"
#include "packages/weapon_launcher/damage_receiver.h"

namespace sc::game {

bool SwingTargets::FirstHit(const sc::SceneObject& target) {
  if (std::find(hit_.begin(), hit_.end(), &target) != hit_.end()) return false;
  // Past 16 targets the list stops growing, so a seventeenth is reported as new but not
  // remembered.
  if (hit_.size() < static_cast<size_t>(kCapacity)) hit_.push_back(&target);
  return true;
}

sc::Vec3 FlatForward(const sc::SceneObject& o) {
  // The vertical part is kept, so a pitched object gives a pitched push.
  sc::Vec3 f = o.Forward();
  return f.LengthSquared() > 0 ? f.Normalized() : sc::Vec3::Zero();
}

void KnockAway(sc::Collider& other, SwingTargets& swing, sc::Vec3 enemyPush, sc::Vec3 vehiclePush) {
  sc::SceneObject& touched = other.Object();
  if (touched.CompareTag("Enemy")) {
    if (swing.FirstHit(touched)) touched.SendMessage("ApplyForce", sc::Value(enemyPush));
    return;
  }
  if (!touched.CompareTag("Vehicle")) return;
  sc::pkg::DamageReceiver* receiver = sc::pkg::FindDamageReceiver(touched);
  if (!receiver) return;
  auto* asComponent = dynamic_cast<sc::Component*>(receiver);
  // A vehicle is remembered by the object that holds its receiver, so touching two of its parts
  // counts as one hit.
  if (asComponent && !swing.FirstHit(asComponent->Object())) return;
  receiver->ReceiveForce(vehiclePush);
}

namespace {

void SetLive(sc::Collider* c, bool live) {
  if (c) c->SetEnabled(live);
}

}  // namespace

void PowerLimb::Awake() {
  if (!IsEnabled()) SetLive(_sphereCollider.Get(), false);
}

void PowerLimb::OnEnable() {
  swing_.Clear();
  SetLive(_sphereCollider.Get(), true);
}

void PowerLimb::OnDisable() { SetLive(_sphereCollider.Get(), false); }

void PowerLimb::OnTriggerEnter(sc::Collider& other) {
  if (!IsActiveAndEnabled()) return;
  const sc::Vec3 robotForward = FlatForward(Object().Root());
  KnockAway(other, swing_, robotForward * kEnemyPush, FlatForward(Object()) * kVehiclePush);
}

void PowerStick::Awake() {
  if (!IsEnabled()) SetLive(capsuleCollider.Get(), false);
}

void PowerStick::OnEnable() {
  swing_.Clear();
  SetLive(capsuleCollider.Get(), true);
}

void PowerStick::OnDisable() { SetLive(capsuleCollider.Get(), false); }

void PowerStick::OnTriggerEnter(sc::Collider& other) {
  if (!IsActiveAndEnabled()) return;
  const KickBoxingHandler* fighter = KickBoxingHandler::instance.Get();
  if (!fighter) return;
  sc::Vec3 dir = FlatForward(Object().Root());
  if (fighter->isSimpleStickShot) {
    // The lift is added after normalising, so it lengthens the push: a forward of (0, 0, 1)
    // becomes (0, 0.75, 1), which gives an enemy (0, 11.25, 15) and a vehicle (0, 37.5, 50).
    dir += sc::Vec3{0, kLift, 0};
  } else if (!fighter->isRollStickShot) {
    return;
  }
  KnockAway(other, swing_, dir * kEnemyPush, dir * kVehiclePush);
}

}  // namespace sc::game
