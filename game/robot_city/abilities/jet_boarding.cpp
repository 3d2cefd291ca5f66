/*
 * Switches play between the robot on foot and the jet. BoardJet and LeaveJet guard on the flying
 * flag, so repeated calls do nothing, and both hand over to ShowFlying, which flips objects,
 * controller and camera together.
 */
#include "game/robot_city/abilities/jet_boarding.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/robot_city/abilities/jet_custom_control.h"

namespace sc::game {

void JetBoarding::OnTriggerEnter(sc::Collider& other) {
  if (!flying && robot && &other.Object() == robot.Get()) BoardJet();
}

void JetBoarding::BoardJet() {
  if (flying || !jet) return;
  flying = true;
  if (sc::RigidBody* body = jet->HelicopterModel.Get()) body->SetConstraints(sc::kFreezeNone);
  ShowFlying(true);
}

void JetBoarding::LeaveJet() {
  if (!flying) return;
  flying = false;
  if (robot && jet) {
    sc::SceneObject& body = jet->Object();
    // The robot is moved before ShowFlying, so the camera snaps to the new spot and not to where
    // the robot boarded.
    sc::Vec3 spot = body.Position() + body.TransformDirection(exitOffset);
    // The robot walks on the ground, wherever the jet hovers.
    robot->SetPosition({spot.x, 0, spot.z});
  }
  ShowFlying(false);
}

void JetBoarding::ShowFlying(bool inJet) {
  if (robot) robot->SetActive(!inJet);
  for (auto& o : hiddenWhileFlying) {
    if (o) o->SetActive(!inJet);
  }
  if (jetHud) jetHud->SetActive(inJet);
  if (jet) {
    jet->SetEnabled(inJet);
    if (!inJet) {
      // A latch left set would go on moving the jet up or down by itself at the next boarding.
      jet->UpCancel();
      jet->DownCancel();
    }
  }
  if (followCamera) {
    followCamera->target = inJet && jet ? &jet->Object() : robot.Get();
    followCamera->ChangeState(inJet ? flyingCameraState : walkingCameraState);
    followCamera->SnapToTarget();
  }
}

void JetBoarding::LateUpdate() {
  // A chase view: the camera keeps behind the jet as it turns.
  if (flying && jet && followCamera) followCamera->SetYaw(jet->Object().EulerAngles().y);
}

}  // namespace sc::game
