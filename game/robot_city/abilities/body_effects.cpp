/*
 * Three independent components: one switches two camera effects as water triggers are entered and
 * left, one adds height to the body on each animator move, and one fills in a camera's layer cull
 * distances at start.
 */
#include "game/robot_city/abilities/body_effects.h"

#include "engine/render/camera.h"

namespace sc::game {

void SwimHandler::SetUnderwater(bool on) {
  if (sc::CameraEffect* e = waterLight.Get()) e->SetEnabled(on);
  if (sc::CameraEffect* e = fog.Get()) e->SetEnabled(on);
}

void SwimHandler::OnTriggerEnter(sc::Collider& other) {
  if (other.Object().CompareTag("Water")) SetUnderwater(true);
}

void SwimHandler::OnTriggerExit(sc::Collider& other) {
  if (other.Object().CompareTag("Water")) SetUnderwater(false);
}

void RootMotionScript::Start() {
  controller_ = GetComponent<sc::pkg::ThirdPersonController>();
  animator_ = GetComponent<sc::Animator>();
  speedId_ = sc::Animator::StringToHash("speed");
}

void RootMotionScript::OnAnimatorMove() {
  const sc::Animator* anim = animator_.Get();
  if (!anim) return;
  // A speed of 2 over a 0.02 s frame lifts the body by 0.04.
  const float rise = anim->GetFloat(speedId_) * GetWorld().Time().DeltaTime();
  Object().SetPosition(Object().Position() + sc::Vec3{0, rise, 0});
}

void CullDistance::Start() {
  auto* camera = GetComponent<sc::Camera>();
  if (!camera) return;
  camera->layerCullDistances.assign(camera->layerCullDistances.size(), 0.0f);
  // Index 23 exists only in a list of 24 or more entries; a shorter list just stays zeroed.
  if (static_cast<int>(camera->layerCullDistances.size()) > kFarDetailLayer) {
    camera->layerCullDistances[kFarDetailLayer] = kFarDetailDistance;
  }
}

}  // namespace sc::game
