/*
 * ShootHook turns each successful cast into a flag, isGrappling or isPulling, and Launch stores
 * the shared hook point and frees the hook from the hand. Update then runs Reel, Pull or both,
 * which move the hook through HookArrived and act only once it is there. Start saves the hook's
 * local pose for BackToHand to restore, so the hook must be in its rest pose by then.
 */
#include "game/robot_city/abilities/grappling_hook.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"

namespace sc::game {

namespace {

constexpr sc::Vec2 kViewCentre{0.5f, 0.5f};
constexpr float kReelShare = 0.5f;  // the robot follows at half the hook's rate

}  // namespace

void GrapplingHook::Start() {
  if (_grapplingHook) {
    _hookPos = _grapplingHook->LocalPosition();
    _hookRot = _grapplingHook->LocalEulerAngles();
  }
  isShooting = false;
  isGrappling = false;
}

bool GrapplingHook::CastAt(int layerMask, sc::Vec3& point, sc::SceneObject** object) const {
  const sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  // An empty mask can hit nothing, so a hand with that layer unset skips the cast.
  if (!camera || !physics || layerMask == 0) return false;
  sc::Ray ray = camera->ViewportPointToRay(kViewCentre);
  sc::PhysicsHit hitInfo;
  // Offer zones and other triggers are invisible: a hook never catches on one.
  if (!physics->Raycast(ray.origin, ray.direction, _maxGrappleDistance,
                        static_cast<uint32_t>(layerMask), false, hitInfo)) {
    return false;
  }
  point = hitInfo.point;
  // Only the pull asks for the object; the grapple passes null.
  if (object) *object = hitInfo.collider ? &hitInfo.collider->Object() : nullptr;
  return true;
}

void GrapplingHook::ShootHook() {
  if (!AtRest()) return;
  isShooting = true;
  sc::Vec3 point;
  if (CastAt(_grappleLayer, point, nullptr)) {
    once = false;
    isGrappling = true;
    Launch(point);
  }
  // The second cast runs even after a grapple hit, and its Launch then overwrites the hook point
  // for both.
  sc::SceneObject* target = nullptr;
  if (CastAt(_pullLayer, point, &target)) {
    once = false;
    isPulling = true;
    pullObj = target;
    Launch(point);
  }
  isShooting = false;
}

void GrapplingHook::Launch(sc::Vec3 point) {
  _hookPoint = point;
  if (_grapplingHook) {
    // Detached so that the moving arm does not carry the hook along in flight.
    _grapplingHook->SetParent(nullptr);
    if (sc::Distance(_grapplingHook->Position(), point) > 0) _grapplingHook->LookAt(point);
  }
  ShowArm(true);
}

void GrapplingHook::Update() {
  if (_grapplingHook && _handPos && _grapplingHook->Parent() == _handPos.Get()) {
    _grapplingHook->SetLocalPosition(_hookPos);
    _grapplingHook->SetLocalEulerAngles(_hookRot);
  }
  float dt = GetWorld().Time().DeltaTime();
  if (isGrappling) Reel(dt);
  if (isPulling) Pull(dt);
}

bool GrapplingHook::HookArrived(float dt) {
  if (!_grapplingHook) return true;
  // Each frame covers a share of what is left: at speed 8 and 0.02 s that is 16 percent, so 10 m
  // becomes 8.4 m. The hook only creeps up on the point, hence the arrival distance.
  sc::Vec3 at = sc::Lerp(_grapplingHook->Position(), _hookPoint, sc::Clamp01(_hookSpeed * dt));
  _grapplingHook->SetPosition(at);
  return sc::Distance(at, _hookPoint) < kArriveDistance;
}

void GrapplingHook::Impact() {
  // Reel comes here on every frame after arrival; the flag keeps the effect to one per launch.
  if (once) return;
  once = true;
  if (!hit) return;
  hit->Object().SetPosition(_hookPoint);
  hit->Object().SetActive(true);
  hit->Play();
}

void GrapplingHook::Reel(float dt) {
  if (!HookArrived(dt)) return;
  Impact();
  HoldRobot(true);
  if (!_playerBody) return;
  sc::Vec3 target = _hookPoint - _offset;
  sc::Vec3 at =
      sc::Lerp(_playerBody->Position(), target, sc::Clamp01(_hookSpeed * kReelShare * dt));
  _playerBody->SetPosition(at);
  if (sc::Distance(at, target) >= kArriveDistance) return;
  HoldRobot(false);
  // Cleared before BackToHand, which hides the arm only when neither motion is running.
  isGrappling = false;
  BackToHand();
}

void GrapplingHook::Pull(float dt) {
  if (!HookArrived(dt)) return;
  Impact();
  isPulling = false;
  BackToHand();
  sc::SceneObject* object = pullObj.Get();
  sc::RigidBody* body = object ? object->GetComponentInParent<sc::RigidBody>() : nullptr;
  if (body && _playerBody) {
    // The force grows with the distance: 10 m apart gives 750.
    body->AddForce((_playerBody->Position() - object->Position()) * kPullForce);
  }
}

void GrapplingHook::HoldRobot(bool held) {
  // Reel asks for the hold every frame. Without this check the second call would save the held
  // state as the one to give back.
  if (held == holding_) return;
  holding_ = held;
  if (held) {
    wasKinematic_ = _rb && _rb->isKinematic;
    controllerWasOn_ = _controller && _controller->IsEnabled();
    if (_rb) _rb->SetKinematic(true);
    if (_controller) _controller->SetEnabled(false);
    return;
  }
  if (_rb) _rb->SetKinematic(wasKinematic_);
  if (_controller && controllerWasOn_) _controller->SetEnabled(true);
}

void GrapplingHook::BackToHand() {
  if (_grapplingHook && _handPos) {
    // Through a pull and a reel at once, the second to arrive finds the hook home already.
    if (_grapplingHook->Parent() != _handPos.Get()) _grapplingHook->SetParent(_handPos.Get());
    _grapplingHook->SetLocalPosition(_hookPos);
    _grapplingHook->SetLocalEulerAngles(_hookRot);
  }
  if (!isGrappling && !isPulling) ShowArm(false);
}

void GrapplingHook::ShowArm(bool shown) {
  if (_arm) _arm->SetActive(shown);
  if (_hand) _hand->SetActive(shown);
}

}  // namespace sc::game
