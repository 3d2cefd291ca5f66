/*
 * Shoot stores the order and feeds the hand's IK, FixedUpdate eases `weight`, and LateUpdate aims
 * the arm and fires, all through the shared `shoot` and `target`.
 */
#include "game/robot_city/abilities/arm_gun.h"

namespace sc::game {

void ArmGun::Shoot(sc::Animator* anim, bool _shoot, sc::Vec3 _target) {
  shoot = _shoot;
  target = _target;
  if (sc::pkg::WeaponController* gun = launcher.Get()) gun->showCrosshair = shoot;
  if (anim) {
    anim->SetIKPosition(ik, target);
    anim->SetIKPositionWeight(ik, weight);
  }
  Object().SetLocalPosition(sc::Vec3::Zero());
}

void ArmGun::FixedUpdate() {
  const float step = kWeightRate * GetWorld().Time().FixedDeltaTime();
  // At 3 per second the weight crosses from 0 to 1 in a third of a second.
  weight = sc::MoveTowards(weight, shoot ? 1.0f : 0.0f, step);
}

void ArmGun::LateUpdate() {
  if (!shoot) {
    Object().SetLocalRotation(sc::Quat());
    return;
  }
  Object().LookAt(target);
  if (sc::pkg::WeaponController* gun = launcher.Get()) gun->Shoot();
}

void ArmStretching::Update() {
  const sc::SceneObject* h = hand.Get();
  if (!h) return;
  Object().LookAt(h->Position());
  distance = (h->Position() - Object().Position()).Length();
  // With size 5, a hand 0.4 m away gives a z scale of 2.
  Object().SetLocalScale({1, 1, distance * size});
}

}  // namespace sc::game
