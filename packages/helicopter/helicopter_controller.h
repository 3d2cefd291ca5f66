// A helicopter: the engine spins the rotor up while the controller is enabled; once the
// rotor turns fast enough it lifts. Touch controls fly it: the stick pitches ("Vertical",
// forward and back) and rolls ("Horizontal", sideways); the hold buttons `liftButton` and
// `descendButton` (or the keys "Space" and "LeftShift") climb and sink, and `yawLeftButton` /
// `yawRightButton` (or "Q" and "E") turn it. It lands when it sinks onto the ground
// below (found by a ray from just under its skids) and then sits there: no drift on the
// ground. It does not fly into buildings: a move that would put its body (a sphere of
// `bodyRadius` around the cabin) into a solid collider is not made. Disabled, it holds still;
// disabled in the air (its pilot jumped out) it settles at once on the ground below, level,
// rather than hang there out of everyone's reach.
//
// `EngineForce` is the rotor's drive 0..1; it runs up at `spinUpRate` per second while the
// controller is enabled. Setting it to 0 stops the rotor at once.
#pragma once

#include <vector>
#include "engine/audio/audio_source.h"

#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "packages/car_physics/car_ui_button.h"
#include "packages/vehicle_common/chase_rig.h"

namespace sc::pkg {

class HelicopterController : public Component {
  SC_COMPONENT(HelicopterController, Component)
 public:
  float EngineForce = 0;        // 0..1
  float spinUpRate = 0.5f;      // per second
  float liftRotorSpeed = 0.8f;  // 0..1 drive before it leaves the ground
  float climbSpeed = 8;         // m/s at a held "Lift"
  float forwardSpeed = 22;      // m/s at full pitch
  float sideSpeed = 10;         // m/s at full roll
  float yawSpeed = 70;          // degrees per second
  float maxTilt = 15;           // degrees the body leans into pitch and roll
  float fallSpeed = 6;          // m/s it sinks without enough rotor
  float maxAltitude = 120;      // m above the ground
  float rotorRevolutions = 20;  // main rotor turns per second at full drive
  float bodyRadius = 1.6f;      // m, round the cabin, for what it may not fly into
  Ref<SceneObject> body;        // leans with pitch and roll
  Ref<SceneObject> mainRotor;
  Ref<SceneObject> tailRotor;
  Ref<AudioSource> rotorSound;
  Ref<CarUiButton> liftButton;
  Ref<CarUiButton> descendButton;
  Ref<CarUiButton> yawLeftButton;
  Ref<CarUiButton> yawRightButton;

  float Altitude() const { return altitude_; }
  bool IsGrounded() const { return grounded_; }
  bool IsLifting() const { return EngineForce >= liftRotorSpeed; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(TypeBuilder<HelicopterController>& t);

 private:
  float GroundBelow() const;
  // Whether the body, moved to `position`, would sit in something solid but itself.
  bool Blocked(Vec3 position);
  void Fly(float dt);
  void SpinRotors(float dt);

  // 1 while the hold button or the key is down.
  float Held(const Ref<CarUiButton>& button, KeyId key) const;

  AxisId vertical_{}, horizontal_{};
  KeyId lift_{}, descend_{}, yawLeft_{}, yawRight_{};
  float altitude_ = 0;
  bool grounded_ = true;
  float rotorAngle_ = 0;
  std::vector<Collider*> touching_;
};

// The helicopter's chase camera: behind and above its target, after its heading.
class HelicopterCamera : public Component {
  SC_COMPONENT(HelicopterCamera, Component)
 public:
  Ref<SceneObject> target;
  float distance = 12;
  float height = 4;

  void SetTarget(SceneObject* follow);
  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<HelicopterCamera>& t) {
    SC_FIELD(t, target);
    SC_FIELD(t, distance);
    SC_FIELD(t, height);
  }

 private:
  void Place(float dt, bool snap);
  ChaseRig rig_;
};

void RegisterHelicopter(Registry& registry);

}  // namespace sc::pkg
