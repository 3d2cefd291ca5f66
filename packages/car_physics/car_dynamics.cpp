// The car's ground dynamics, steering and engine speed (see car_controller.h).
#include <cmath>

#include "packages/car_physics/car_controller.h"

namespace sc::pkg {

namespace {
constexpr float kKmhPerMs = 3.6f;
constexpr float kStoppedMs = 0.5f;
// Wheelspin fades out by this speed, m/s.
constexpr float kWheelspinSpeed = 8;
// Engine speed follows its target at this share of the rev range per second.
constexpr float kRpmRate = 4;
// In gears above the first, the rev counter drops to this share of the range on a shift.
constexpr float kShiftRpmShare = 0.4f;
// Free revving at standstill reaches this share of the range at full gas.
constexpr float kFreeRevShare = 0.3f;
// The most speed the body may gain or lose in a second without the model taking notice: the
// car's body rides the road without friction (the model owns rolling resistance), so small
// differences are contact corrections; a bigger change (a wall, a push, drag) is real.
constexpr float kGroundFrictionDecel = 5;  // m/s²
}  // namespace

RigidBody* CarController::DrivenBody() const {
  RigidBody* body = body_.Get();
  if (!body || body->isKinematic || body->Id().IsNull()) return nullptr;
  return body;
}

bool CarController::IsAsleep() const {
  const RigidBody* body = DrivenBody();
  return body && body->IsSleeping();
}

Vec3 CarController::Heading() const {
  return ProjectOnPlane(Object().Forward(), Vec3::Up()).Normalized();
}

void CarController::AddForwardVelocity(float deltaMs) {
  speed_ += deltaMs;
  if (RigidBody* body = DrivenBody()) {
    body->AddForce(Heading() * deltaMs, ForceMode::VelocityChange);
  }
}

void CarController::SetForwardSpeed(float speedMs) {
  speed_ = speedMs;
  if (RigidBody* body = DrivenBody()) {
    Vec3 v = body->Velocity();
    body->SetVelocity(Heading() * speedMs + Vec3{0, v.y, 0});
  }
}

void CarController::ReadBodySpeed(const RigidBody& body, Vec3 heading, float dt) {
  float actual = Dot(body.Velocity(), heading);
  if (std::fabs(actual - speed_) > kGroundFrictionDecel * dt) speed_ = actual;
}

void CarController::DriveBody(RigidBody& body, Vec3 heading, float yawRateDeg) {
  // A car at rest is left to the physics so its body can fall asleep (every velocity write
  // wakes it).
  if (speed_ == 0 && yawRateDeg == 0) return;
  Vec3 v = body.Velocity();
  body.SetVelocity(heading * speed_ + Vec3{0, v.y, 0});
  body.SetAngularVelocity({0, yawRateDeg * kDeg2Rad, 0});
}

void CarController::StepDynamics(float dt) {
  RigidBody* body = body_.Get();
  if (body && body->isKinematic) {
    speed_ = 0;
    sideSlip_ = forwardSlip_ = 0;
    StepEngine(dt);
    return;
  }
  Vec3 heading = Heading();
  RigidBody* driven = DrivenBody();
  if (driven) ReadBodySpeed(*driven, heading, dt);
  float v = speed_;
  bool drive = engineRunning_ && HasFuel();
  float forwardTop = maxSpeed / kKmhPerMs;
  float reverseTop = maxReverseSpeed / kKmhPerMs;
  float accel = 0;
  float decel = rollingResistance + airDrag * v * v;
  if (drive && inputs.gas > 0 && v >= -kStoppedMs) {
    float falloff = forwardTop > 0 ? Clamp01(1 - v / forwardTop) : 0;
    accel += inputs.gas * maxAcceleration * falloff;
  }
  if (v < -kStoppedMs) decel += inputs.gas * brakeDeceleration;  // gas brakes a reversing car
  if (inputs.brake > 0) {
    if (v > kStoppedMs) {
      decel += inputs.brake * brakeDeceleration;
    } else if (drive && v > -reverseTop) {
      accel -= inputs.brake * reverseAcceleration;
    }
  }
  decel += inputs.handbrake * handbrakeDeceleration;
  v += accel * dt;
  // Resistances only ever slow the car down, never push it the other way.
  v = MoveTowards(v, 0, decel * dt);
  float limit = boosting_ ? forwardTop * 1.25f : forwardTop;
  speed_ = Clamp(v, -reverseTop, limit);
  forwardSlip_ = drive ? inputs.gas * Clamp01(1 - std::fabs(speed_) / kWheelspinSpeed) * 0.3f : 0;

  float yawRateDeg = StepSteering(dt);
  if (driven) {
    DriveBody(*driven, heading, yawRateDeg);
  } else {
    Move(heading, yawRateDeg, dt);
  }
  StepEngine(dt);
}

void CarController::Move(Vec3 heading, float yawRateDeg, float dt) {
  SceneObject& self = Object();
  if (yawRateDeg != 0) self.Rotate({0, yawRateDeg * dt, 0}, Space::World);
  if (speed_ != 0) self.SetPosition(self.Position() + heading * (speed_ * dt));
}

// Degrees per second of yaw; sets the sideways slip.
float CarController::StepSteering(float /*dt*/) {
  float angle = Clamp(inputs.steer, -1.0f, 1.0f) * maxSteerAngle * kDeg2Rad;
  float wantedRate = wheelBase > 0 ? speed_ / wheelBase * std::tan(angle) : 0;  // rad/s
  float wantedLateral = std::fabs(wantedRate * speed_);
  float rate = wantedRate;
  float slide = 0;
  if (gripLimit > 0 && wantedLateral > gripLimit) {
    rate = wantedRate * gripLimit / wantedLateral;
    slide = (wantedLateral - gripLimit) / gripLimit * 0.5f;
  }
  float handbrakeSlide = inputs.handbrake * Clamp01(std::fabs(speed_) / 10) * 0.5f;
  sideSlip_ = Clamp01(slide + handbrakeSlide);
  return rate * kRad2Deg;
}

void CarController::StepEngine(float dt) {
  float kmh = Speed();
  int gears = gearCount > 0 ? gearCount : 1;
  float band = maxSpeed > 0 ? maxSpeed / static_cast<float>(gears) : 1;
  gear_ = Clamp(FloorToInt(kmh / band) + 1, 1, gears);
  float target = 0;
  if (engineRunning_) {
    float range = maxEngineRpm - minEngineRpm;
    float inGear = Clamp01((kmh - band * static_cast<float>(gear_ - 1)) / band);
    float low = gear_ == 1 ? 0 : kShiftRpmShare;
    float fromSpeed = low + (1 - low) * inGear;
    float fromGas = HasFuel() ? inputs.gas * kFreeRevShare : 0;
    target = minEngineRpm + range * std::fmax(fromSpeed, fromGas);
  }
  engineRpm_ = MoveTowards(engineRpm_, target, maxEngineRpm * kRpmRate * dt);
}

}  // namespace sc::pkg
