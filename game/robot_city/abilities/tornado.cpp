/*
 * Catches tagged bodies while the component is enabled and throws them when it is disabled, so the
 * enabled state is the whole control. OnTriggerEnter picks the body by tag, Catch freezes it
 * through HoldStill and parents it, and `caught` carries it to OnDisable, which flings the
 * survivors and empties the list.
 */
#include "game/robot_city/abilities/tornado.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/robot_city/abilities/power_hits.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/weapon_launcher/weapon_system.h"

namespace sc::game {

// Colliders are gathered from the children too, while the agent, AI and rigid body are looked up
// on `body` alone.
void HoldStill(sc::SceneObject& body, std::vector<sc::Collider*>& scratch) {
  scratch.clear();
  body.GetComponentsInChildren(scratch, true);
  for (sc::Collider* c : scratch) c->SetEnabled(false);
  if (auto* agent = body.GetComponent<sc::NavMeshAgent>()) agent->SetEnabled(false);
  if (auto* ai = body.GetComponent<sc::pkg::AIShooter>()) ai->SetEnabled(false);
  if (auto* rb = body.GetComponent<sc::RigidBody>()) {
    rb->SetKinematic(true);
    rb->SetConstraints(0);
  }
}

void Tornado::Awake() {
  caught.reserve(kReserved);
  colliders_.reserve(kReserved);
}

void Tornado::Start() {
  if (sc::Collider* c = _collider.Get()) {
    c->SetTrigger(true);
    c->SetEnabled(false);
  }
  // Must come before `ready_` is set: the OnDisable it causes then returns early, with no camera
  // shake.
  SetEnabled(false);
  ready_ = true;
}

void Tornado::OnEnable() {
  if (sc::Collider* c = _collider.Get()) c->SetEnabled(true);
}

bool Tornado::Holds(const sc::SceneObject& o) const {
  for (const sc::Ref<sc::SceneObject>& c : caught) {
    if (c.Get() == &o) return true;
  }
  return false;
}

void Tornado::OnTriggerEnter(sc::Collider& other) {
  if (!IsActiveAndEnabled()) return;
  sc::SceneObject& touched = other.Object();
  if (touched.CompareTag("Enemy")) {
    Catch(touched, false);
  } else if (touched.CompareTag("Vehicle")) {
    Catch(touched.Root(), true);
  }
}

void Tornado::Catch(sc::SceneObject& body, bool isVehicle) {
  // A body with several colliders can enter more than once, and an ancestor of the tornado must
  // not become its child, which would close a loop in the hierarchy.
  if (Holds(body) || Object().IsChildOf(body)) return;
  caught.emplace_back(&body);
  HoldStill(body, colliders_);
  if (isVehicle) {
    body.SetPosition(body.Position() + sc::Vec3{0, kVehicleLift, 0});
    if (auto* rb = body.GetComponent<sc::RigidBody>()) rb->SetInterpolate(false);
  }
  body.SetParent(&Object());
}

void Tornado::OnDisable() {
  if (sc::Collider* c = _collider.Get()) c->SetEnabled(false);
  if (!ready_) return;
  for (const sc::Ref<sc::SceneObject>& held : caught) {
    if (sc::SceneObject* body = held.Get(); body && !body->IsDestroyPending()) Fling(*body);
  }
  sc::pkg::ShakeCamera(GetWorld(), {0, 5, 0}, Object().Position());
  caught.clear();
}

void Tornado::Fling(sc::SceneObject& body) {
  body.SetParent(nullptr);
  if (auto* rb = body.GetComponent<sc::RigidBody>()) rb->SetInterpolate(true);
  const float strength = body.CompareTag("Enemy") ? kEnemyFling : kOtherFling;
  // The heading comes from the root, so the tornado's own spin does not scatter the throw.
  body.SendMessage("ApplyForce", sc::Value(FlatForward(Object().Root()) * strength));
}

}  // namespace sc::game
