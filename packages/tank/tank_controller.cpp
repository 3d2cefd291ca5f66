/*
 * Runs a tank as four components linked by references: hull, camera, gun and road wheels. In the
 * fixed step TankController turns the input axes into a speed and a yaw rate, hands them to
 * DriveOnGround and stores the track speeds that TrackWheels later reads. TankCamera adds up the
 * look axes into a yaw and a pitch, and TankGunController turns the turret and barrel towards
 * those angles. Hull and gun each have their own canControl flag, so both must be set to drive and
 * shoot.
 */
#include "packages/tank/tank_controller.h"

#include <cmath>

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

// The axes are looked up once and then read by id. Without a RigidBody body_ stays empty, and
// DriveOnGround moves the object's pose instead.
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
  // The stored speeds drop to zero at once here, without easing down at `acceleration` as they do
  // when only the control is taken away.
  speed_ = leftTrack_ = rightTrack_ = 0;
  if (engineSound) engineSound->Stop();
}

void TankController::FixedUpdate() {
  float dt = GetWorld().Time().DeltaTime();
  // Without engine or control both inputs stay zero: the speed still eases towards 0, while the
  // yaw rate is 0 at once.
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
  // At 4 m/s with turn = 1 and the default sizes, spin is about 1.18, so the left track runs at
  // 5.18 and the right at 2.82. At rest the two run at 1.18 and -1.18.
  leftTrack_ = speed_ + spin;
  rightTrack_ = speed_ - spin;
  DriveOnGround(Object(), body_.Get(), speed_, yawRate, dt);
}

void TankCamera::Awake() {
  lookX_ = GetInput(GetWorld()).FindAxis("Mouse X");
  lookY_ = GetInput(GetWorld()).FindAxis("Mouse Y");
}

// Starts from the tank's own heading and snaps, so the view does not swing over from the previous
// tank. The pitch is kept. With null, Place returns early and the camera stays where it is.
void TankCamera::SetTank(TankController* tank) {
  currentTank = tank;
  if (tank) viewYaw_ = tank->Object().EulerAngles().y;
  Place(0, true);
}

void TankCamera::OnEnable() { Place(0, true); }

void TankCamera::LateUpdate() {
  const InputState& input = GetInput(GetWorld());
  viewYaw_ += input.GetAxis(lookX_) * lookSpeed;
  // The pitch is only limited and stored here for the gun to read; Place passes the yaw alone to
  // the rig.
  viewPitch_ = Clamp(viewPitch_ + input.GetAxis(lookY_) * lookSpeed, minPitch, maxPitch);
  Place(GetWorld().Time().DeltaTime(), false);
}

void TankCamera::Place(float dt, bool snap) {
  TankController* tank = currentTank.Get();
  if (!tank) return;
  // Copied on each placement, so a changed distance or height takes effect the next time.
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
  SC_FIELD(t, barrel);
  SC_FIELD(t, muzzle);
  SC_FIELD(t, muzzleFlash);
  SC_FIELD(t, recoil);
  SC_FIELD(t, shellHit);
  SC_FIELD(t, cannonSound);
  SC_FIELD(t, turretTurnSpeed);
  SC_FIELD(t, reloadSeconds);
  SC_FIELD(t, range);
  SC_FIELD(t, burstSeconds);
  SC_FIELD(t, elevationSpeed);
  SC_FIELD(t, flashSeconds);
  SC_FIELD(t, recoilDistance);
  SC_FIELD(t, recoilSeconds);
  SC_OP(t, Fire);
}

void TankGunController::Awake() { fire_ = GetInput(GetWorld()).FindButton("Fire1"); }

// The rest poses must be taken before anything moves these parts, because RaiseBarrel and
// AnimateShot set each pose as an offset from rest, which keeps errors from adding up.
void TankGunController::Start() {
  if (barrel) barrelRest_ = barrel->LocalRotation();
  if (recoil) recoilRest_ = recoil->LocalPosition();
  if (muzzleFlash) muzzleFlash->SetActive(false);
}

void TankGunController::Update() {
  float dt = GetWorld().Time().DeltaTime();
  // Reloading and the shot's animation run before the control check, so they finish even when
  // control is taken away mid-shot.
  reload_ = reload_ > dt ? reload_ - dt : 0;
  AnimateShot(dt);
  if (!canControl) return;
  TurnTurret(dt);
  RaiseBarrel(dt);
  if (GetInput(GetWorld()).GetButtonDown(fire_)) Fire();
}

void TankGunController::RaiseBarrel(float dt) {
  if (!barrel || !tankCamera) return;
  elevation_ = MoveTowards(elevation_, tankCamera->ViewPitch(), elevationSpeed * dt);
  // Pitching up is a negative turn about the barrel's x axis.
  barrel->SetLocalRotation(barrelRest_ * Quat::Euler(-elevation_, 0, 0));
}

// The flash and the kick of the last shot, a look only.
void TankGunController::AnimateShot(float dt) {
  // sinceShot_ starts at 1e6, so nothing plays before the first shot. The test comes before the
  // time is added, so the frame that passes both durations still runs, hiding the flash and
  // putting the part back at rest.
  if (sinceShot_ > recoilSeconds && sinceShot_ > flashSeconds) return;
  sinceShot_ += dt;
  if (muzzleFlash) muzzleFlash->SetActive(sinceShot_ < flashSeconds);
  if (recoil) {
    // Squaring makes the return quick at first and soft at the end: with the defaults, 0.2 s after
    // a shot back is 0.5 and the offset 0.1 m.
    const float back = recoilSeconds > 0 ? Clamp01(1.0f - sinceShot_ / recoilSeconds) : 0;
    recoil->SetLocalPosition(recoilRest_ - Vec3{0, 0, recoilDistance * back * back});
  }
}

void TankGunController::TurnTurret(float dt) {
  if (!turret || !tankCamera) return;
  float yaw = turret->EulerAngles().y;
  // At 60 degrees per second and a dt of 0.02 the turret moves at most 1.2 degrees; a smaller
  // remaining difference is taken whole, so it does not overshoot.
  float step =
      Clamp(DeltaAngle(yaw, tankCamera->ViewYaw()), -turretTurnSpeed * dt, turretTurnSpeed * dt);
  if (step != 0) turret->Rotate({0, step, 0}, Space::World);
}

void TankGunController::Fire() {
  // Checked here as well as in Update because Fire is also exposed as an operation and can be
  // called directly.
  if (!canControl || reload_ > 0) return;
  reload_ = reloadSeconds;
  ++shots_;
  sinceShot_ = 0;
  if (muzzleFlash) muzzleFlash->SetActive(true);
  if (cannonSound) cannonSound->Play();
  SceneObject* from = muzzle ? muzzle.Get() : turret ? turret.Get() : &Object();
  Vec3 dir = from->Forward();
  // A ray that hits nothing, or a world without physics, leaves the landing point at full range.
  Vec3 landing = from->Position() + dir * range;
  const PhysicsService* physics = PhysicsService::Find(GetWorld());
  PhysicsHit hit;
  if (physics && physics->Raycast(from->Position(), dir, range, ~0u, false, hit)) {
    landing = hit.point;
  }
  // The reload, shot count, flash and sound are already done, so a gun without a template still
  // fires.
  if (!shellHit) return;
  SceneObject& burst = GetWorld().Instantiate(*shellHit, landing, Quat::Identity());
  GetWorld().Destroy(&burst, burstSeconds);
}

void TrackWheels::Start() {
  if (!tank) tank = Object().GetComponentInParent<TankController>();
  // An empty slot still gets an entry, so that rest[i] keeps matching wheels[i] in Roll.
  for (const Ref<SceneObject>& w : leftWheels) leftRest_.push_back(w ? w->LocalRotation() : Quat{});
  for (const Ref<SceneObject>& w : rightWheels)
    rightRest_.push_back(w ? w->LocalRotation() : Quat{});
}

void TrackWheels::LateUpdate() {
  const float dt = GetWorld().Time().DeltaTime();
  if (!tank || dt <= 0 || radius <= 0) return;
  const float perMetre = kRad2Deg / radius;
  // Adding 360 keeps a small backward roll in range: 5 degrees minus 10 becomes 355.
  left_ = std::fmod(left_ + tank->LeftTrackSpeed() * dt * perMetre + 360.0f, 360.0f);
  right_ = std::fmod(right_ + tank->RightTrackSpeed() * dt * perMetre + 360.0f, 360.0f);
  Roll(leftWheels, leftRest_, left_);
  Roll(rightWheels, rightRest_, right_);
}

void TrackWheels::Roll(std::vector<Ref<SceneObject>>& wheels, const std::vector<Quat>& rest,
                       float deg) {
  // Multiplied on the right of the rest rotation, the roll turns about the wheel's own y axis; the
  // other order would turn it about the parent's.
  const Quat roll = Quat::AngleAxis(deg, Vec3::Up());
  for (std::size_t i = 0; i < wheels.size() && i < rest.size(); ++i) {
    if (wheels[i]) wheels[i]->SetLocalRotation(rest[i] * roll);
  }
}

void RegisterTank(Registry& registry) {
  registry.Add<TankController>();
  registry.Add<TankCamera>();
  registry.Add<TankGunController>();
  registry.Add<TrackWheels>();
}

}  // namespace sc::pkg
