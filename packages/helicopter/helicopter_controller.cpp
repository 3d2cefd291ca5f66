/*
 * Flies a helicopter by moving its object directly each frame, and drives the camera that follows
 * it. Update first raises the rotor drive, then Fly turns input into a move limited by ground,
 * ceiling and obstacles, and SpinRotors shows the drive as rotation and sound pitch. The grounded
 * flag carries over between frames and decides whether the next one accepts steering. The camera
 * places itself in LateUpdate, after the frame's flight step.
 */
#include "packages/helicopter/helicopter_controller.h"

#include <algorithm>

#include "engine/physics/physics_service.h"
#include "engine/scene/runtime_services.h"

namespace sc::pkg {

namespace {
constexpr float kRayStart = 0.2f;     // m above the skids, below the body's collider
constexpr float kRayLength = 500;     // m
constexpr float kCabinHeight = 1.8f;  // m above the skids
}  // namespace

void HelicopterController::Describe(TypeBuilder<HelicopterController>& t) {
  SC_FIELD(t, EngineForce);
  SC_FIELD(t, spinUpRate);
  SC_FIELD(t, liftRotorSpeed);
  SC_FIELD(t, climbSpeed);
  SC_FIELD(t, forwardSpeed);
  SC_FIELD(t, sideSpeed);
  SC_FIELD(t, yawSpeed);
  SC_FIELD(t, maxTilt);
  SC_FIELD(t, fallSpeed);
  SC_FIELD(t, maxAltitude);
  SC_FIELD(t, rotorRevolutions);
  SC_FIELD(t, bodyRadius);
  SC_FIELD(t, body);
  SC_FIELD(t, mainRotor);
  SC_FIELD(t, tailRotor);
  SC_FIELD(t, rotorSound);
  SC_FIELD(t, liftButton);
  SC_FIELD(t, descendButton);
  SC_FIELD(t, yawLeftButton);
  SC_FIELD(t, yawRightButton);
}

void HelicopterController::Awake() {
  InputState& input = GetInput(GetWorld());
  vertical_ = input.FindAxis("Vertical");
  horizontal_ = input.FindAxis("Horizontal");
  lift_ = input.FindKey("Space");
  descend_ = input.FindKey("LeftShift");
  yawLeft_ = input.FindKey("Q");
  yawRight_ = input.FindKey("E");
  touching_.reserve(16);
}

// Takes the state from where the object stands now, so one enabled in mid-air starts as flying.
// The 1 cm tolerance lets a slightly raised one count as landed.
void HelicopterController::OnEnable() {
  float ground = GroundBelow();
  altitude_ = Object().Position().y - ground;
  grounded_ = altitude_ <= 0.01f;
}

void HelicopterController::OnDisable() {
  // EngineForce is left alone on disabling, so a re-enabled helicopter resumes with the drive it
  // had.
  if (grounded_) return;
  SceneObject& self = Object();
  Vec3 p = self.Position();
  p.y = GroundBelow();
  self.SetPosition(p);
  if (body) body->SetLocalEulerAngles({0, 0, 0});
  altitude_ = 0;
  grounded_ = true;
}

// Returns the height of the first hit below, or 0 when there is no physics service or nothing lies
// within the ray's reach. Starting slightly above the skids lets the ray still meet ground they
// rest on.
float HelicopterController::GroundBelow() const {
  Vec3 from = Object().Position() + Vec3::Up() * kRayStart;
  const PhysicsService* physics = PhysicsService::Find(GetWorld());
  PhysicsHit hit;
  if (physics && physics->Raycast(from, Vec3::Down(), kRayLength, ~0u, false, hit)) {
    return hit.point.y;
  }
  return 0;
}

// Button and key do not add up, and opposite controls held together cancel out in Fly.
float HelicopterController::Held(const Ref<CarUiButton>& button, KeyId key) const {
  if (button && button->IsPressing()) return 1;
  return GetInput(GetWorld()).GetKey(key) ? 1.0f : 0.0f;
}

bool HelicopterController::Blocked(Vec3 position) {
  PhysicsService* physics = PhysicsService::Find(GetWorld());
  if (!physics) return false;
  // With the default radius of 1.6 m and the centre 1.8 m up, the sphere ends 0.2 m above the
  // skids, so level ground does not count as an obstacle.
  physics->OverlapSphere(position + Vec3::Up() * kCabinHeight, bodyRadius, ~0u, false, touching_);
  for (const Collider* c : touching_) {
    if (!c->Object().IsChildOf(Object())) return true;
  }
  return false;
}

void HelicopterController::Update() {
  float dt = GetWorld().Time().DeltaTime();
  // Runs before Fly, which compares the drive with liftRotorSpeed. At the default rates, a start
  // from 0 reaches 0.8 after 1.6 seconds.
  EngineForce = MoveTowards(EngineForce, 1.0f, spinUpRate * dt);
  Fly(dt);
  SpinRotors(dt);
}

void HelicopterController::Fly(float dt) {
  const InputState& input = GetInput(GetWorld());
  float pitch = input.GetAxis(vertical_);
  float roll = input.GetAxis(horizontal_);
  float climb = Held(liftButton, lift_) - Held(descendButton, descend_);
  float yaw = Held(yawRightButton, yawRight_) - Held(yawLeftButton, yawLeft_);

  SceneObject& self = Object();
  float ground = GroundBelow();
  // Without enough drive the climb and descend controls are ignored and it sinks at fallSpeed.
  float climbRate = IsLifting() ? climb * climbSpeed : -fallSpeed;
  if (grounded_ && climbRate <= 0) {
    // On the ground the stick does nothing: it neither slides nor turns on its skids.
    pitch = roll = yaw = 0;
    climbRate = 0;
  }
  // Flattened to the horizontal so that pitch input never changes height. For a forward of (0, 0,
  // 1) the cross product gives right as (1, 0, 0).
  Vec3 forward = self.Forward();
  forward.y = 0;
  forward = forward.Normalized();
  Vec3 right = Cross(Vec3::Up(), forward);
  Vec3 p = self.Position() + (forward * (pitch * forwardSpeed) + right * (roll * sideSpeed)) * dt;
  p.y += climbRate * dt;
  // The ceiling follows the terrain, measured from the ground under the position before this move.
  if (p.y - ground > maxAltitude) p.y = ground + maxAltitude;
  grounded_ = p.y <= ground;
  if (grounded_) {
    p.y = ground;
    pitch = roll = 0;
  }
  // A pure descent or hover skips the obstacle test.
  if ((pitch != 0 || roll != 0 || climbRate > 0) && Blocked(p)) {
    // Into a wall or under a roof: it stays where it is, still able to sink.
    p = self.Position();
    if (climbRate < 0) p.y = std::max(ground, p.y + climbRate * dt);
  }
  altitude_ = p.y - ground;
  self.SetPosition(p);
  // Yaw turns the whole object while the lean goes to the body alone, so leaning does not alter
  // the heading used for movement.
  if (yaw != 0) self.Rotate({0, yaw * yawSpeed * dt, 0}, Space::World);
  if (body) body->SetLocalEulerAngles({pitch * maxTilt, 0, -roll * maxTilt});
}

void HelicopterController::SpinRotors(float dt) {
  // At full drive and 20 turns per second, a 0.02 s frame adds 144 degrees; the angle is then
  // wrapped to below 360.
  rotorAngle_ += EngineForce * rotorRevolutions * 360.0f * dt;
  while (rotorAngle_ >= 360.0f) rotorAngle_ -= 360.0f;
  if (mainRotor) mainRotor->SetLocalEulerAngles({0, rotorAngle_, 0});
  if (tailRotor) tailRotor->SetLocalEulerAngles({rotorAngle_, 0, 0});
  if (rotorSound) rotorSound->pitch = 0.5f + 0.5f * EngineForce;
}

void HelicopterCamera::SetTarget(SceneObject* follow) {
  target = follow;
  // Requests an immediate placement, so the camera need not wait for LateUpdate to take up a new
  // target.
  Place(0, true);
}

void HelicopterCamera::OnEnable() { Place(0, true); }
void HelicopterCamera::LateUpdate() { Place(GetWorld().Time().DeltaTime(), false); }

void HelicopterCamera::Place(float dt, bool snap) {
  SceneObject* follow = target.Get();
  if (!follow) return;
  // Copied on each call, so changes to distance and height take effect at the next placement.
  rig_.distance = distance;
  rig_.height = height;
  rig_.lookHeight = 1.5f;
  // A climbing helicopter outruns a lazy camera: it keeps close to its height.
  rig_.heightDamping = 6;
  rig_.Place(Object(), *follow, follow->EulerAngles().y, dt, snap);
}

void RegisterHelicopter(Registry& registry) {
  registry.Add<HelicopterController>();
  registry.Add<HelicopterCamera>();
}

}  // namespace sc::pkg
