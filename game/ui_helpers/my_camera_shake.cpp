/*
 * Shakes by placing the camera at a new random offset from its stored resting position each frame
 * until a timer runs out, then puts it back. Start has to store that position before the first
 * shake.
 */
#include "game/ui_helpers/my_camera_shake.h"

#include "engine/scene/runtime_services.h"

namespace sc::game {

void MyCameraShake::Awake() {
  Instance = this;
  shakeKey_ = sc::GetInput(GetWorld()).FindKey("Y");
}

void MyCameraShake::OnDestroy() {
  // A later instance may have replaced this one, and its reference must survive.
  if (Instance.Get() == this) Instance = nullptr;
}

void MyCameraShake::Start() {
  if (cameraTransform) orignalCameraPos = cameraTransform->LocalPosition();
}

void MyCameraShake::ShakeCamera() {
  canShake = true;
  // Asking again during a shake restarts the full duration; times do not add up.
  _shakeTimer = shakeDuration;
}

void MyCameraShake::Update() {
  if (sc::GetInput(GetWorld()).GetKeyDown(shakeKey_)) ShakeCamera();
  if (!canShake) return;
  if (_shakeTimer > 0) {
    if (cameraTransform) {
      cameraTransform->SetLocalPosition(orignalCameraPos +
                                        GetWorld().Rng().InsideUnitSphere() * shakeAmount);
    }
    _shakeTimer -= GetWorld().Time().DeltaTime();
    return;
  }
  _shakeTimer = 0;
  if (cameraTransform) cameraTransform->SetLocalPosition(orignalCameraPos);
  canShake = false;
}

}  // namespace sc::game
