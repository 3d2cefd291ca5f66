// A motorbike: while `activeControl` is set the stick rides it ("Vertical" throttle and
// brake, "Horizontal" steering). It leans into turns by how fast it goes and how hard it
// steers (the `body` object tilts), steers less at speed, and its three engine sounds
// (idle, low, high) fade into each other with the speed. The `handlebar` object (the fork,
// the bar and the front wheel hung under it) turns with the rider's steering, up to
// `handlebarTurn` degrees each way; the wheels roll by themselves (WheelSpin). BikeCamera follows
// the bike from behind and frames the rider figure when it has one.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "packages/vehicle_common/chase_rig.h"

namespace sc::pkg {

class BikeControl : public Component {
  SC_COMPONENT(BikeControl, Component)
 public:
  bool activeControl = false;
  float maxSpeed = 30;     // m/s
  float acceleration = 7;  // m/s²
  float brakeDeceleration = 14;
  float coastDeceleration = 1.5f;
  float maxSteer = 70;         // degrees per second at walking pace
  float maxLean = 35;          // degrees
  float handlebarTurn = 25;    // degrees at full steering
  Ref<SceneObject> body;       // leans
  Ref<SceneObject> rider;      // the rider figure, shown while someone rides
  Ref<SceneObject> handlebar;  // turns with the steering
  Ref<AudioSource> idleSound;
  Ref<AudioSource> lowSound;
  Ref<AudioSource> highSound;

  float Speed() const { return speed_; }
  float Lean() const { return lean_; }
  // Degrees the handlebar is turned, right positive.
  float HandlebarAngle() const { return bar_; }
  void SetActiveControl(bool on) { activeControl = on; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  static void Describe(TypeBuilder<BikeControl>& t);

 private:
  void MixSounds();
  void TurnHandlebar(float dt);
  AxisId vertical_{}, horizontal_{};
  Quat barRest_;
  Ref<RigidBody> body_;
  float speed_ = 0;
  float steer_ = 0;
  float lean_ = 0;
  float steerInput_ = 0;
  float bar_ = 0;
};

class BikeCamera : public Component {
  SC_COMPONENT(BikeCamera, Component)
 public:
  Ref<BikeControl> target;
  Ref<SceneObject> rider;  // framed instead of the bike's root when set
  float distance = 5;
  float height = 2;

  void SetTarget(BikeControl* bike);
  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<BikeCamera>& t) {
    SC_FIELD(t, target);
    SC_FIELD(t, rider);
    SC_FIELD(t, distance);
    SC_FIELD(t, height);
  }

 private:
  void Place(float dt, bool snap);
  ChaseRig rig_;
};

void RegisterBike(Registry& registry);

}  // namespace sc::pkg
