/*
 * Flies the jet from FixedUpdate, which reads the axes once and then applies lift, turn, thrust
 * and tilt in turn. Engine force and EffectiveHeight are the shared state: Lift reads both, while
 * UpwardMove and DownWardMove shift them gradually. Thrust calls those two from the stick and so
 * sets the latches that FixedUpdate checks afterwards.
 */
#include "game/robot_city/abilities/jet_custom_control.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/runtime_services.h"

namespace sc::game {

namespace {

constexpr float kClimbAccel = 200;    // per unit of mass and second
constexpr float kDescendAccel = 250;  // per unit of mass and second
constexpr float kEngineStepUp = 0.01f;
constexpr float kEngineStepDown = 0.02f;
constexpr float kCeilingTop = 120;   // m: climbing raises the ceiling up to here
constexpr float kCeilingBottom = 5;  // m: descending lowers it down to here
constexpr float kCruiseShare = 0.35f;

}  // namespace

void JetCustomControl::EngineForce(float value) {
  _engineForce = value;
  // The pitch follows engine force up to 1.2, reached at 1.2 * 40 = 48; more force no longer
  // changes the sound.
  if (HelicopterSound) HelicopterSound->pitch = sc::Clamp(value / kPitchDivisor, 0.0f, kMaxPitch);
}

void JetCustomControl::Awake() {
  sc::InputState& input = sc::GetInput(GetWorld());
  horizontal_ = input.FindAxis("Horizontal");
  vertical_ = input.FindAxis("Vertical");
  mouseX_ = input.FindAxis("Mouse X");
}

void JetCustomControl::ShowSound(bool shown) {
  if (HelicopterSound) HelicopterSound->Object().SetActive(shown);
}

void JetCustomControl::OnEnable() { ShowSound(true); }
void JetCustomControl::OnDisable() { ShowSound(false); }

float JetCustomControl::LiftFactor(float height) const {
  // A ceiling at or below zero is answered here, since the division below needs a positive one.
  if (EffectiveHeight <= 0) return height < 0 ? 1.0f : 0.0f;
  // With a ceiling of 100 m, a height of 25 m gives 1 - 0.25 = 0.75 of the lift.
  float h = height / EffectiveHeight;
  return sc::Clamp01(h >= 0 ? 1 - std::min(h, 1.0f) : 1.0f);
}

void JetCustomControl::FixedUpdate() {
  if (!HelicopterModel) return;
  sc::RigidBody& body = *HelicopterModel;
  const sc::InputState& input = sc::GetInput(GetWorld());
  float x = input.GetAxis(horizontal_);
  float y = input.GetAxis(vertical_);
  throttle_ = y;
  float mass = body.mass;
  Lift(body, mass);
  Turn(body, mass, x, y);
  Thrust(body, mass, y);
  Tilt(body, x, y);
  // Comes after Thrust, so with the stick forward UpwardMove runs twice in the tick and engine
  // force gains 0.02, against 0.01 from a held button.
  if (Up) UpwardMove();
  if (Down) DownWardMove();
  if (StartCheck && EngineForce() >= kStartedEngineForce) StartCheck = false;
}

void JetCustomControl::Lift(sc::RigidBody& body, float mass) {
  float factor = LiftFactor(body.Object().Position().y);
  body.AddRelativeForce(sc::Vec3::Up() * (EngineForce() * factor * mass));
}

void JetCustomControl::Turn(sc::RigidBody& body, float mass, float x, float y) {
  float v = sc::Clamp01(y);
  // Without the stick the drag across the screen steers, at full rather than half strength.
  float steer = x != 0 ? 0.5f * x : sc::GetInput(GetWorld()).GetAxis(mouseX_);
  // Forward stick damps steering; pulling back does not, as v is then 0. With the defaults and x =
  // 1, steer is 0.5: the target is 3 * 0.5 = 1.5 at y = 0, but 3 * 0.5 * (1.5 - 1) = 0.75 at y =
  // 1.
  float target = TurnForce * sc::Lerp(steer, steer * (turnTiltForcePercent - std::fabs(y)), v);
  hTurn += (target - hTurn) * sc::Clamp01(GetWorld().Time().FixedDeltaTime() * TurnForce);
  body.AddRelativeTorque(sc::Vec3::Up() * (hTurn * mass));
}

void JetCustomControl::Thrust(sc::RigidBody& body, float mass, float y) {
  float force = 0;
  if (y > 0) {
    UpwardMove();
    force = std::max(0.0f, mass * y * 2 * ForwardForce);
  } else if (y == 0) {
    // A centred stick still cruises: 0.35 * 10 = 3.5 per unit of mass, against 20 at full forward.
    force = std::max(0.0f, kCruiseShare * ForwardForce * mass);
  } else {
    force = -y * 2 * ForwardForce * mass;
  }
  body.AddRelativeForce(sc::Vec3::Forward() * force);
  if (y < 0) DownWardMove();
}

void JetCustomControl::Tilt(sc::RigidBody& body, float x, float y) {
  float t = sc::Clamp01(GetWorld().Time().DeltaTime());
  hTilt.x += (x * TurnTiltForce - hTilt.x) * t;
  hTilt.y += (y * ForwardTiltForce - hTilt.y) * t;
  sc::SceneObject& jet = body.Object();
  // Yaw is read back from the body so that the turning torque keeps its effect; pitch and roll are
  // overwritten with the smoothed tilt.
  float yaw = jet.LocalEulerAngles().y;
  jet.SetLocalEulerAngles({hTilt.y, yaw, -hTilt.x});
}

void JetCustomControl::UpwardMove() {
  Up = true;
  float dt = GetWorld().Time().DeltaTime();
  // At the engine's limit the extra push stops too, but the ceiling below can still rise, by 2 m
  // per second for one call a tick.
  if (EngineForce() < kMaxEngineForce) {
    EngineForce(EngineForce() + kEngineStepUp);
    if (HelicopterModel) {
      HelicopterModel->AddForce(sc::Vec3::Up() * (kClimbAccel * HelicopterModel->mass * dt));
    }
  }
  if (EffectiveHeight < kCeilingTop) EffectiveHeight += 2 * dt;
}

void JetCustomControl::DownWardMove() {
  Down = true;
  float dt = GetWorld().Time().DeltaTime();
  if (EngineForce() > kMinEngineForce) {
    EngineForce(EngineForce() - kEngineStepDown);
    if (HelicopterModel) {
      HelicopterModel->AddForce(sc::Vec3::Down() * (kDescendAccel * HelicopterModel->mass * dt));
    }
  }
  if (EffectiveHeight > kCeilingBottom) EffectiveHeight -= dt;
}

// Pins the body and nothing else: engine force, ceiling and latches keep their values.
void JetCustomControl::stop() {
  if (HelicopterModel) HelicopterModel->SetConstraints(sc::kFreezeAll);
}

}  // namespace sc::game
