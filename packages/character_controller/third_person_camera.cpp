/*
 * Keeps a camera on an orbit around a target and reads and writes its presets as positional scene
 * data. AddLookInput only moves the wanted yaw and pitch; LateUpdate then advances a running
 * preset blend, clamps pitch, eases shown_ towards the wanted rotation and has Place write the
 * transform. currentState is a working copy, so a blend changes it and not the entries in states.
 * blendIndex_ names the preset being approached, and -1 means no blend.
 */
#include "packages/character_controller/third_person_camera.h"

#include <cmath>

namespace sc {

FieldType FieldCodec<pkg::ThirdPersonCameraState>::Type() {
  return FieldType::MakeRecord({{"name", FieldKind::String},
                                {"defaultDistance", FieldKind::Float, true},
                                {"height", FieldKind::Float, true},
                                {"rotationOffset", FieldKind::Vec2, true},
                                {"yMinLimit", FieldKind::Float, true},
                                {"yMaxLimit", FieldKind::Float, true},
                                {"followsInput", FieldKind::Bool, true}});
}

Value FieldCodec<pkg::ThirdPersonCameraState>::Get(const pkg::ThirdPersonCameraState& s) {
  return Value(ValueList{Value(s.name), Value(s.defaultDistance), Value(s.height),
                         Value(s.rotationOffset), Value(s.yMinLimit), Value(s.yMaxLimit),
                         Value(s.followsInput)});
}

bool FieldCodec<pkg::ThirdPersonCameraState>::Set(pkg::ThirdPersonCameraState& dst,
                                                  const Value& v) {
  const ValueList* list = v.As<ValueList>();
  // Only the name is required; slots left out or None keep the struct's defaults, and dst is
  // written only once every given slot has converted.
  if (!list || list->empty() || list->size() > 7) return false;
  const std::string* name = (*list)[0].As<std::string>();
  if (!name) return false;
  pkg::ThirdPersonCameraState s;
  s.name = *name;
  auto slot = [&](size_t i) -> const Value* {
    return i < list->size() && !(*list)[i].IsNone() ? &(*list)[i] : nullptr;
  };
  bool ok = true;
  if (const Value* x = slot(1)) ok &= x->ToFloat(s.defaultDistance);
  if (const Value* x = slot(2)) ok &= x->ToFloat(s.height);
  if (const Value* x = slot(3)) {
    const Vec2* offset = x->As<Vec2>();
    ok &= offset != nullptr;
    if (offset) s.rotationOffset = *offset;
  }
  if (const Value* x = slot(4)) ok &= x->ToFloat(s.yMinLimit);
  if (const Value* x = slot(5)) ok &= x->ToFloat(s.yMaxLimit);
  if (const Value* x = slot(6)) ok &= x->ToBool(s.followsInput);
  if (!ok) return false;
  dst = std::move(s);
  return true;
}

}  // namespace sc

namespace sc::pkg {

ThirdPersonCamera::ThirdPersonCamera() {
  ThirdPersonCameraState base;
  base.name = "Default";
  ThirdPersonCameraState fixed = base;
  fixed.name = "fixed";
  fixed.followsInput = false;
  ThirdPersonCameraState octopus = base;
  octopus.name = "OctopusState";
  octopus.defaultDistance = 6;
  octopus.height = 3;
  states = {base, fixed, octopus};
  currentState = base;
}

int ThirdPersonCamera::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  Log::Warning("ThirdPersonCamera: no state named " + name);
  return -1;
}

void ThirdPersonCamera::ChangeState(const std::string& name) {
  int index = FindState(name);
  if (index < 0) return;
  currentState = states[index];
  // Stops a blend still running, which would otherwise pull the new distance and height towards
  // its old goal.
  blendIndex_ = -1;
}

void ThirdPersonCamera::ChangeStateSmooth(const std::string& name) {
  int index = FindState(name);
  if (index < 0) return;
  // Everything but the distances switches at once; those ease in LateUpdate.
  float distance = currentState.defaultDistance;
  float height = currentState.height;
  currentState = states[index];
  // The old distances go back in as the blend's starting point, so a call in mid-blend continues
  // from the values reached so far.
  currentState.defaultDistance = distance;
  currentState.height = height;
  blendIndex_ = index;
}

void ThirdPersonCamera::AddLookInput(Vec2 input) {
  if (lockCamera || !currentState.followsInput) return;
  yaw_ += input.x * horizontalRotationSpeed;
  // Subtracted, so positive y input lowers pitch: 2 units at speed 3 give -6 degrees. The limits
  // are applied later, in LateUpdate or SnapToTarget.
  pitch_ -= input.y * verticalRotationSpeed;
}

void ThirdPersonCamera::Start() {
  if (SceneObject* t = target.Get()) yaw_ = t->EulerAngles().y;
  SnapToTarget();
}

void ThirdPersonCamera::SnapToTarget() {
  pitch_ = Clamp(pitch_, currentState.yMinLimit, currentState.yMaxLimit);
  shown_ =
      Quat::Euler(pitch_ + currentState.rotationOffset.x, yaw_ + currentState.rotationOffset.y, 0);
  Place(shown_);
}

void ThirdPersonCamera::BlendState(float dt) {
  // The upper bound covers states having shrunk during a blend.
  if (blendIndex_ < 0 || blendIndex_ >= static_cast<int>(states.size())) return;
  const ThirdPersonCameraState& goal = states[blendIndex_];
  // A share of the remaining gap, not a fixed speed: at 2 per second and 0.02 s the step is 0.04,
  // so a distance of 2.5 on its way to 6 becomes 2.64. Such steps only shrink the gap, hence the
  // 1e-3 cut-off below.
  float step = Clamp01(stateBlendSpeed * dt);
  currentState.defaultDistance = Lerp(currentState.defaultDistance, goal.defaultDistance, step);
  currentState.height = Lerp(currentState.height, goal.height, step);
  if (std::fabs(currentState.defaultDistance - goal.defaultDistance) < 1e-3f &&
      std::fabs(currentState.height - goal.height) < 1e-3f) {
    currentState.defaultDistance = goal.defaultDistance;
    currentState.height = goal.height;
    blendIndex_ = -1;
  }
}

void ThirdPersonCamera::LateUpdate() {
  if (!target) return;
  float dt = GetWorld().Time().DeltaTime();
  BlendState(dt);
  // Locked, the camera swings round behind the target as it turns.
  if (lockCamera) yaw_ = target->EulerAngles().y;
  // Clamping the stored pitch keeps input past a limit from piling up. The offset is added
  // afterwards, so a limit of 15 with an offset of 7.92 can show 22.92.
  pitch_ = Clamp(pitch_, currentState.yMinLimit, currentState.yMaxLimit);
  Quat wanted =
      Quat::Euler(pitch_ + currentState.rotationOffset.x, yaw_ + currentState.rotationOffset.y, 0);
  float t = smoothCameraRotation > 0 ? Clamp01(smoothCameraRotation * dt) : 1.0f;
  shown_ = Slerp(shown_, wanted, t);
  Place(shown_);
}

void ThirdPersonCamera::Place(Quat rotation) {
  SceneObject* t = target.Get();
  if (!t) return;
  Vec3 pivot = t->Position() + Vec3::Up() * currentState.height;
  // Stepping back along the view direction keeps the pivot in the centre of the view whatever the
  // pitch and yaw.
  Object().SetPositionAndRotation(pivot - rotation * Vec3::Forward() * currentState.defaultDistance,
                                  rotation);
}

}  // namespace sc::pkg
