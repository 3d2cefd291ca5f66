// A third-person orbit camera that follows a target from behind and above.
//
// The camera sits `currentState.defaultDistance` metres behind the target's pivot, which is
// `currentState.height` metres above the target's origin, looking along yaw/pitch. Look
// input (degrees = input × rotation speed) turns it unless `lockCamera` is set or the state
// holds still (`followsInput` off); locked, it swings round behind the target's heading.
// Pitch stays within the state's vertical limits. The shown rotation eases towards the wanted
// one by `smoothCameraRotation` per second.
//
// States are named presets ("Default", "fixed", "OctopusState" are built in; scene data may
// replace them or add more in `states`). ChangeState copies a preset into `currentState` at once;
// ChangeStateSmooth blends the distance and height there over about 1 / stateBlendSpeed s.
// Game code may write `currentState` fields directly; the next ChangeState overwrites them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc::pkg {

struct ThirdPersonCameraState {
  std::string name;
  float defaultDistance = 2.5f;  // m behind the pivot
  float height = 1.4f;           // m, pivot above the target's origin
  Vec2 rotationOffset;           // degrees added to (pitch, yaw)
  float yMinLimit = -40;         // degrees of pitch, down
  float yMaxLimit = 80;          // degrees of pitch, up
  bool followsInput = true;
};

}  // namespace sc::pkg

namespace sc {

// A camera preset as scene data, in slot order:
// {"name": "Default", "defaultDistance": 3, "height": 2.6, "rotationOffset": [7.92, 0],
//  "yMinLimit": -20, "yMaxLimit": 15, "followsInput": true} (the last five optional).
template <>
struct FieldCodec<pkg::ThirdPersonCameraState> {
  static FieldType Type();
  static Value Get(const pkg::ThirdPersonCameraState& s);
  static bool Set(pkg::ThirdPersonCameraState& dst, const Value& v);
};

}  // namespace sc

namespace sc::pkg {

class ThirdPersonCamera : public Component {
  SC_COMPONENT(ThirdPersonCamera, Component)
 public:
  ThirdPersonCamera();

  Ref<SceneObject> target;
  bool lockCamera = false;
  // Per second; higher follows the wanted rotation more tightly. 0 snaps.
  float smoothCameraRotation = 12;
  // Degrees per unit of look input.
  float horizontalRotationSpeed = 3;
  float verticalRotationSpeed = 3;
  float stateBlendSpeed = 2;
  ThirdPersonCameraState currentState;
  std::vector<ThirdPersonCameraState> states;

  // Unknown names log a warning and keep the current state.
  void ChangeState(const std::string& name);
  void ChangeStateSmooth(const std::string& name);
  const std::string& CurrentStateName() const { return currentState.name; }
  // Look input for this frame (e.g. "Mouse X", "Mouse Y" deltas).
  void AddLookInput(Vec2 input);
  // Wanted orbit angles, degrees.
  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }
  void SetYaw(float yawDeg) { yaw_ = yawDeg; }
  // Places the camera on its orbit at once, without smoothing.
  void SnapToTarget();

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<ThirdPersonCamera>& t) {
    SC_FIELD(t, target);
    SC_FIELD(t, lockCamera);
    SC_FIELD(t, smoothCameraRotation);
    SC_FIELD(t, horizontalRotationSpeed);
    SC_FIELD(t, verticalRotationSpeed);
    SC_FIELD(t, stateBlendSpeed);
    SC_FIELD(t, currentState);
    SC_FIELD(t, states);
    SC_OP(t, ChangeState);
    SC_OP(t, ChangeStateSmooth);
    SC_OP(t, SnapToTarget);
  }

 private:
  // Index into states, or -1.
  int FindState(const std::string& name) const;
  void BlendState(float dt);
  void Place(Quat rotation);

  float yaw_ = 0;
  float pitch_ = 0;
  Quat shown_;
  int blendIndex_ = -1;  // an index, as scene code may grow `states`
};

}  // namespace sc::pkg
