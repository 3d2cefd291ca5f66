/*
 * Swaps the robot and octopus forms through one method, Show, which sets both sides from a single
 * flag so that they stay opposite. ToOctopus and ToRobot call it only on a real change.
 */
#include "game/robot_city/abilities/octopus_form.h"

#include "game/common/shown.h"

namespace sc::game {

void OctopusForm::Show(bool octopus) {
  isOctopus = octopus;
  SetShown(octopusBody, octopus);
  SetShownAll(robotParts, !octopus);
  for (const sc::Ref<sc::MeshRenderer>& mesh : robotMeshes) {
    if (mesh) mesh->SetEnabled(!octopus);
  }
  SetShown(robotControls, !octopus);
  SetShown(octopusControls, octopus);
  if (CameraLockHandler* lock = cameraLock.Get()) lock->isOctopus = octopus;
  // Disabling the handler is enough to stop staff offers, since its OnTriggerEnter checks that it
  // is enabled.
  if (KickBoxingHandler* fighter = kickBoxing.Get()) fighter->SetEnabled(!octopus);
}

void OctopusForm::ToOctopus() {
  if (!isOctopus) Show(true);
}

void OctopusForm::ToRobot() {
  // Without this check, a call in robot form would still pull the camera back to its default
  // state.
  if (!isOctopus) return;
  Show(false);
  if (sc::pkg::ThirdPersonCamera* c = camera.Get()) c->ChangeStateSmooth("Default");
}

void OctopusForm::Describe(sc::TypeBuilder<OctopusForm>& t) {
  SC_FIELD(t, octopusBody);
  SC_FIELD(t, robotParts);
  SC_FIELD(t, robotMeshes);
  SC_FIELD(t, robotControls);
  SC_FIELD(t, octopusControls);
  SC_FIELD(t, cameraLock);
  SC_FIELD(t, kickBoxing);
  SC_FIELD(t, camera);
  SC_FIELD(t, isOctopus);
  SC_OP(t, ToOctopus);
  SC_OP(t, ToRobot);
}

}  // namespace sc::game
