/*
 * Input accumulates into wanted angles and a wanted distance, and the current values ease towards
 * them. LateUpdate settles rotation and distance before position, because the position is derived
 * from both. Init seeds all this state and runs from Start as well as OnEnable, so enabling the
 * camera again resets its zoom to averageDistance.
 */
#include "game/robot_city/abilities/camera_rotate.h"

#include <cmath>

#include "engine/scene/runtime_services.h"

namespace sc::game {

float CameraRotate::ClampAngle(float angle, float min, float max) {
  // At most one full turn is taken off before the limits apply: 370 becomes 10.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return sc::Clamp(angle, min, max);
}

void CameraRotate::FindInput() {
  // Init runs more than once, but the ids need looking up only the first time.
  if (inputFound_) return;
  sc::InputState& input = sc::GetInput(GetWorld());
  mouseX_ = input.FindAxis("Mouse X");
  mouseY_ = input.FindAxis("Mouse Y");
  wheel_ = input.FindAxis("Mouse ScrollWheel");
  middleButton_ = input.FindButton("Mouse2");
  leftAlt_ = input.FindKey("LeftAlt");
  leftControl_ = input.FindKey("LeftCtrl");
  inputFound_ = true;
}

void CameraRotate::Start() { Init(); }

void CameraRotate::OnEnable() { Init(); }

void CameraRotate::Init() {
  FindInput();
  sc::SceneObject& self = Object();
  // Without a target, one is made straight ahead, so the camera orbits the point it already looks
  // at. The reference is then set, so a later Init finds it and makes no second one.
  if (!targetObject) {
    sc::SceneObject& made = GetWorld().CreateObject("Cam Target");
    made.SetPosition(self.Position() + self.Forward() * averageDistance);
    targetObject = &made;
  }
  currentDistance = averageDistance;
  desiredDistance = averageDistance;
  position = self.Position();
  rotation = self.Rotation();
  currentRotation = rotation;
  desiredRotation = rotation;
  xDeg = sc::Angle(sc::Vec3::Right(), self.Right());
  yDeg = sc::Angle(sc::Vec3::Up(), self.Up());
  position =
      targetObject->Position() - (rotation * sc::Vec3::Forward() * currentDistance + targetOffset);
}

bool CameraRotate::DesktopZoomHeld(const sc::InputState& input) const {
  return input.GetButton(middleButton_) && input.GetKey(leftAlt_) && input.GetKey(leftControl_);
}

void CameraRotate::LateUpdate() {
  const sc::SceneObject* target = targetObject.Get();
  if (!target) return;
  const sc::InputState& input = sc::GetInput(GetWorld());
  const float mx = input.GetAxis(mouseX_);
  const float my = input.GetAxis(mouseY_);
  if (DesktopZoomHeld(input)) {
    // The step grows with the distance, so zooming feels even near and far: at 5 with my = 1 it is
    // 0.02 * 40 * 0.125 * 5 = 0.5.
    desiredDistance -= my * kFrameFactor * zoomSpeed * 0.125f * std::fabs(desiredDistance);
  }
  xDeg += mx * xSpeed * kFrameFactor;
  yDeg -= my * ySpeed * kFrameFactor;
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

  desiredRotation = sc::Quat::Euler(yDeg, xDeg, 0);
  currentRotation = Object().Rotation();
  // With the default damping of 5 the share is 0.1, a tenth of the way per frame.
  rotation = sc::Lerp(currentRotation, desiredRotation, zoomDampening * kFrameFactor);
  Object().SetRotation(rotation);

  desiredDistance -= input.GetAxis(wheel_) * kFrameFactor * zoomSpeed * std::fabs(desiredDistance);
  // Clamped after both zoom inputs. A minimum above zero matters: the steps are multiplied by the
  // distance, so from 0 no input could zoom out again.
  desiredDistance = sc::Clamp(desiredDistance, minDistance, maxDistance);
  currentDistance =
      sc::Lerp(currentDistance, desiredDistance, sc::Clamp01(zoomDampening * kFrameFactor));
  // The offset is subtracted, so a positive y in targetOffset lowers the camera.
  position = target->Position() - (rotation * sc::Vec3::Forward() * currentDistance + targetOffset);
  Object().SetPosition(position);
}

void CameraRotate::Describe(sc::TypeBuilder<CameraRotate>& t) {
  SC_FIELD(t, targetObject);
  SC_FIELD(t, targetOffset);
  SC_FIELD(t, averageDistance);
  SC_FIELD(t, maxDistance);
  SC_FIELD(t, minDistance);
  SC_FIELD(t, xSpeed);
  SC_FIELD(t, ySpeed);
  SC_FIELD(t, yMinLimit);
  SC_FIELD(t, yMaxLimit);
  SC_FIELD(t, zoomSpeed);
  SC_FIELD(t, zoomDampening);
  SC_FIELD(t, xDeg);
  SC_FIELD(t, yDeg);
  SC_FIELD(t, currentDistance);
  SC_FIELD(t, desiredDistance);
  SC_FIELD(t, currentRotation);
  SC_FIELD(t, desiredRotation);
  SC_FIELD(t, rotation);
  SC_FIELD(t, position);
  SC_OP(t, Init);
}

}  // namespace sc::game
