#include "packages/tank/tank_controller.h"

#include "engine/core/world.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/runtime_services.h"
#include "packages/vehicle_common/ground_drive.h"

namespace sc::pkg {

void TankController::Describe(TypeBuilder<TankController>& t) {
  SC_FIELD(t, canControl);
  SC_FIELD(t, maxSpeed);
  SC_FIELD(t, acceleration);
  SC_FIELD(t, turnSpeed);
  SC_FIELD(t, trackWidth);
  SC_FIELD(t, engineSound);
  SC_OP(t, StartEngine);
  SC_OP(t, KillEngine);
}

void TankController::Awake() {
  InputState& input = GetInput(GetWorld());
  vertical_ = input.FindAxis("Vertical");
  horizontal_ = input.FindAxis("Horizontal");
  body_ = Object().GetComponent<RigidBody>();
}

void TankController::StartEngine() {
  engineOn_ = true;
  if (engineSound) engineSound->Play();
}

void TankController::KillEngine() {
  engineOn_ = false;
  speed_ = leftTrack_ = rightTrack_ = 0;
  if (engineSound) engineSound->Stop();
}

void TankController::FixedUpdate() {
  float dt = GetWorld().Time().DeltaTime();
  float throttle = 0, turn = 0;
  if (engineOn_ && canControl) {
    const InputState& input = GetInput(GetWorld());
    throttle = input.GetAxis(vertical_);
    turn = input.GetAxis(horizontal_);
  }
  speed_ = MoveTowards(speed_, throttle * maxSpeed, acceleration * dt);
  float yawRate = turn * turnSpeed;
  // Track speeds: the hull's speed plus and minus what the turn asks of each side.
  float spin = yawRate * kDeg2Rad * trackWidth * 0.5f;
  leftTrack_ = speed_ + spin;
  rightTrack_ = speed_ - spin;
  DriveOnGround(Object(), body_.Get(), speed_, yawRate, dt);
}

void TankCamera::Awake() { lookX_ = GetInput(GetWorld()).FindAxis("Mouse X"); }

void TankCamera::SetTank(TankController* tank) {
  currentTank = tank;
  if (tank) viewYaw_ = tank->Object().EulerAngles().y;
  Place(0, true);
}

void TankCamera::OnEnable() { Place(0, true); }

void TankCamera::LateUpdate() {
  viewYaw_ += GetInput(GetWorld()).GetAxis(lookX_) * lookSpeed;
  Place(GetWorld().Time().DeltaTime(), false);
}

void TankCamera::Place(float dt, bool snap) {
  TankController* tank = currentTank.Get();
  if (!tank) return;
  rig_.distance = distance;
  rig_.height = height;
  rig_.lookHeight = 2;
  rig_.rotationDamping = 6;
  rig_.Place(Object(), tank->Object(), viewYaw_, dt, snap);
}

void TankGunController::Describe(TypeBuilder<TankGunController>& t) {
  SC_FIELD(t, canControl);
  SC_FIELD(t, tankCamera);
  SC_FIELD(t, turret);
  SC_FIELD(t, muzzle);
  SC_FIELD(t, shellHit);
  SC_FIELD(t, cannonSound);
  SC_FIELD(t, turretTurnSpeed);
  SC_FIELD(t, reloadSeconds);
  SC_FIELD(t, range);
  SC_FIELD(t, burstSeconds);
  SC_OP(t, Fire);
}

void TankGunController::Awake() { fire_ = GetInput(GetWorld()).FindButton("Fire1"); }

void TankGunController::Update() {
  float dt = GetWorld().Time().DeltaTime();
  reload_ = reload_ > dt ? reload_ - dt : 0;
  if (!canControl) return;
  TurnTurret(dt);
  if (GetInput(GetWorld()).GetButtonDown(fire_)) Fire();
}

void TankGunController::TurnTurret(float dt) {
  if (!turret || !tankCamera) return;
  float yaw = turret->EulerAngles().y;
  float step =
      Clamp(DeltaAngle(yaw, tankCamera->ViewYaw()), -turretTurnSpeed * dt, turretTurnSpeed * dt);
  if (step != 0) turret->Rotate({0, step, 0}, Space::World);
}

void TankGunController::Fire() {
  if (!canControl || reload_ > 0) return;
  reload_ = reloadSeconds;
  ++shots_;
  if (cannonSound) cannonSound->Play();
  SceneObject* from = muzzle ? muzzle.Get() : turret ? turret.Get() : &Object();
  Vec3 dir = from->Forward();
  Vec3 landing = from->Position() + dir * range;
  const PhysicsService* physics = PhysicsService::Find(GetWorld());
  PhysicsHit hit;
  if (physics && physics->Raycast(from->Position(), dir, range, ~0u, false, hit)) {
    landing = hit.point;
  }
  if (!shellHit) return;
  SceneObject& burst = GetWorld().Instantiate(*shellHit, landing, Quat::Identity());
  GetWorld().Destroy(&burst, burstSeconds);
}

void RegisterTank(Registry& registry) {
  registry.Add<TankController>();
  registry.Add<TankCamera>();
  registry.Add<TankGunController>();
}

}  // namespace sc::pkg
