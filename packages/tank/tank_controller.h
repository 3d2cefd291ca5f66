// A tank: two tracks driven by the stick ("Vertical" throttle, "Horizontal" turning on the
// spot or while moving), a turret that turns after the tank camera's view and a cannon that
// fires on the button "Fire1".
//
// TankController moves the hull while its engine runs and `canControl` is set; each track's
// speed (m/s, forward positive) is kept for the tracks' road wheels (TrackWheels). TankCamera
// orbits its `currentTank` with the look pad ("Mouse X"); dragging it up and down ("Mouse Y")
// sets the aim's elevation. TankGunController turns the turret towards the camera's heading
// at `turretTurnSpeed`, raises the `barrel` to the aim's elevation at `elevationSpeed`, and
// fires a ray from the muzzle, at most every `reloadSeconds`, placing `shellHit` (a template)
// where the shell lands for `burstSeconds`. Each shot shows `muzzleFlash` for `flashSeconds`
// and kicks the `recoil` part back along the barrel.
#pragma once

#include <vector>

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
  float lookSpeed = 0.25f;  // degrees per unit of "Mouse X" and "Mouse Y"
  float minPitch = -5;      // degrees of aim below level
  float maxPitch = 20;      // degrees of aim above level

  void SetTank(TankController* tank);
  // The heading the camera looks along, degrees about world up.
  float ViewYaw() const { return viewYaw_; }
  // The aim's elevation, degrees above level.
  float ViewPitch() const { return viewPitch_; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<TankCamera>& t) {
    SC_FIELD(t, currentTank);
    SC_FIELD(t, distance);
    SC_FIELD(t, height);
    SC_FIELD(t, lookSpeed);
    SC_FIELD(t, minPitch);
    SC_FIELD(t, maxPitch);
  }

 private:
  void Place(float dt, bool snap);
  ChaseRig rig_;
  AxisId lookX_{}, lookY_{};
  float viewYaw_ = 0;
  float viewPitch_ = 0;
};

class TankGunController : public Component {
  SC_COMPONENT(TankGunController, Component)
 public:
  bool canControl = false;
  Ref<TankCamera> tankCamera;
  Ref<SceneObject> turret;
  Ref<SceneObject> barrel;  // pitches about its own x axis
  Ref<SceneObject> muzzle;
  Ref<SceneObject> muzzleFlash;  // shown for a moment after each shot
  Ref<SceneObject> recoil;       // kicked back along its z axis by each shot
  Ref<SceneObject> shellHit;     // template placed where a shell lands
  Ref<AudioSource> cannonSound;
  float turretTurnSpeed = 60;  // degrees per second
  float reloadSeconds = 1.5f;
  float range = 150;          // m
  float burstSeconds = 1.2f;  // how long a landing burst stays
  float elevationSpeed = 20;  // degrees per second
  float flashSeconds = 0.1f;
  float recoilDistance = 0.4f;  // m
  float recoilSeconds = 0.4f;   // back in place after this long

  void Fire();
  int ShotsFired() const { return shots_; }
  float Elevation() const { return elevation_; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<TankGunController>& t);

 private:
  void TurnTurret(float dt);
  void RaiseBarrel(float dt);
  void AnimateShot(float dt);
  ButtonId fire_{};
  float reload_ = 0;
  int shots_ = 0;
  float elevation_ = 0;
  float sinceShot_ = 1e6f;
  Quat barrelRest_;
  Vec3 recoilRest_;
};

// The road wheels of the two tracks: each side's wheels roll with that track's speed, so a
// tank turning on the spot turns its two tracks opposite ways. The axle of a wheel is its
// own y axis as it rests (a cylinder laid on its side). A look only.
class TrackWheels : public Component {
  SC_COMPONENT(TrackWheels, Component)
 public:
  Ref<TankController> tank;
  std::vector<Ref<SceneObject>> leftWheels;
  std::vector<Ref<SceneObject>> rightWheels;
  float radius = 0.35f;  // m

  // Degrees each side has rolled (0..360).
  float LeftRoll() const { return left_; }
  float RightRoll() const { return right_; }

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<TrackWheels>& t) {
    SC_FIELD(t, tank);
    SC_FIELD(t, leftWheels);
    SC_FIELD(t, rightWheels);
    SC_FIELD(t, radius);
  }

 private:
  static void Roll(std::vector<Ref<SceneObject>>& wheels, const std::vector<Quat>& rest, float deg);
  std::vector<Quat> leftRest_, rightRest_;
  float left_ = 0, right_ = 0;
};

void RegisterTank(Registry& registry);

}  // namespace sc::pkg
