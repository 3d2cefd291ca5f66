// A tank: two tracks driven by the stick ("Vertical" throttle, "Horizontal" turning on the
// spot or while moving), a turret that turns after the tank camera's view and a cannon that
// fires on the button "Fire1".
//
// TankController moves the hull while its engine runs and `canControl` is set; each track's
// speed (m/s, forward positive) is kept for the front end's tread scroll. TankCamera orbits
// its `currentTank` with the look pad ("Mouse X"). TankGunController turns the turret towards
// the camera's heading at `turretTurnSpeed` and fires a ray from the muzzle, at most every
// `reloadSeconds`, placing `shellHit` (a template) where the shell lands for `burstSeconds`.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "packages/vehicle_common/chase_rig.h"

namespace sc::pkg {

class TankController : public Component {
  SC_COMPONENT(TankController, Component)
 public:
  bool canControl = false;
  float maxSpeed = 8;      // m/s
  float acceleration = 4;  // m/s²
  float turnSpeed = 45;    // degrees per second
  float trackWidth = 3;    // m between the tracks
  Ref<AudioSource> engineSound;

  void StartEngine();
  void KillEngine();
  bool IsEngineOn() const { return engineOn_; }
  float Speed() const { return speed_; }
  float LeftTrackSpeed() const { return leftTrack_; }
  float RightTrackSpeed() const { return rightTrack_; }

  void Awake() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<TankController>& t);

 private:
  AxisId vertical_{}, horizontal_{};
  Ref<RigidBody> body_;
  bool engineOn_ = false;
  float speed_ = 0;
  float leftTrack_ = 0;
  float rightTrack_ = 0;
};

class TankCamera : public Component {
  SC_COMPONENT(TankCamera, Component)
 public:
  Ref<TankController> currentTank;
  float distance = 11;
  float height = 4.5f;
  float lookSpeed = 0.25f;  // degrees per unit of "Mouse X"

  void SetTank(TankController* tank);
  // The heading the camera looks along, degrees about world up.
  float ViewYaw() const { return viewYaw_; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<TankCamera>& t) {
    SC_FIELD(t, currentTank);
    SC_FIELD(t, distance);
    SC_FIELD(t, height);
    SC_FIELD(t, lookSpeed);
  }

 private:
  void Place(float dt, bool snap);
  ChaseRig rig_;
  AxisId lookX_{};
  float viewYaw_ = 0;
};

class TankGunController : public Component {
  SC_COMPONENT(TankGunController, Component)
 public:
  bool canControl = false;
  Ref<TankCamera> tankCamera;
  Ref<SceneObject> turret;
  Ref<SceneObject> muzzle;
  Ref<SceneObject> shellHit;  // template placed where a shell lands
  Ref<AudioSource> cannonSound;
  float turretTurnSpeed = 60;  // degrees per second
  float reloadSeconds = 1.5f;
  float range = 150;          // m
  float burstSeconds = 1.2f;  // how long a landing burst stays

  void Fire();
  int ShotsFired() const { return shots_; }

  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<TankGunController>& t);

 private:
  void TurnTurret(float dt);
  ButtonId fire_{};
  float reload_ = 0;
  int shots_ = 0;
};

void RegisterTank(Registry& registry);

}  // namespace sc::pkg
