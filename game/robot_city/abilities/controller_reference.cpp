/*
 * Rays through the middle of the view serve two purposes here. Update casts from the main camera
 * each frame to show or hide the dot, while Stretching casts from its own `camera` to turn the
 * robot and then fires both hands.
 */
#include "game/robot_city/abilities/controller_reference.h"

#include "engine/physics/physics_service.h"
#include "game/robot_city/abilities/grappling_hook.h"

namespace sc::game {

namespace {

constexpr sc::Vec2 kViewCentre{0.5f, 0.5f};

}  // namespace

void ControllerReference::Update() {
  if (!dot) return;
  sc::Camera* main = sc::MainCamera(GetWorld());
  const sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  bool onTarget = false;
  if (main && physics) {
    sc::Ray ray = main->ViewportPointToRay(kViewCentre);
    sc::PhysicsHit hit;
    onTarget = physics->Raycast(ray.origin, ray.direction, kDotRange, kDotLayers, false, hit);
  }
  // The object is touched only when its state has to change.
  if (dot->Object().ActiveSelf() != onTarget) dot->Object().SetActive(onTarget);
}

void ControllerReference::Stretching() {
  const sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  if (camera && physics) {
    sc::Ray ray = camera->ViewportPointToRay(kViewCentre);
    sc::PhysicsHit hit;
    // Everything but the robot itself, which stands in the middle of its own view.
    const uint32_t everythingElse = ~(1u << static_cast<uint32_t>(Object().Layer()));
    sc::Vec3 point =
        physics->Raycast(ray.origin, ray.direction, kAimRange, everythingElse, false, hit)
            ? hit.point
            : sc::Vec3{};
    sc::Vec3 robot = Object().Position();
    // Height is dropped so that the robot turns without tilting. A point straight above or below
    // leaves no direction, and the heading is then kept.
    sc::Vec3 facing{point.x - robot.x, 0, point.z - robot.z};
    if (facing.Length() > sc::kNormaliseEpsilon) Object().SetForward(facing);
  }
  // The hands shoot even when no turn was possible.
  if (leftHand) leftHand->ShootHook();
  if (rightHand) rightHand->ShootHook();
}

}  // namespace sc::game
