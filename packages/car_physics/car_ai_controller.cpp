#include "packages/car_physics/car_ai_controller.h"

#include <cmath>

#include "engine/nav/nav_service.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"

namespace sc::pkg {

namespace {

constexpr float kReverseSeconds = 1.0f;
constexpr float kSpeedBand = 10;  // km/h between no pedal and a full one

float GroundDistance(Vec3 a, Vec3 b) {
  const float dx = b.x - a.x;
  const float dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

// Signed turn about +y from `from` to `to`, radians (positive turns right).
float TurnAngle(Vec3 from, Vec3 to) {
  from.y = 0;
  to.y = 0;
  return std::atan2(Cross(from, to).y, Dot(from, to));
}

}  // namespace

void CarAIController::Awake() {
  if (!car) car = GetComponent<CarController>();
  if (CarController* c = car.Get()) c->externalController = true;
}

void CarAIController::Start() {
  if (SceneObject* goal = initialDestination.Get()) SetDestination(goal->Position());
}

void CarAIController::SetCorners(const Vec3* corners, int count) {
  corners_.assign(corners, corners + (count > 0 ? count : 0));
  next_ = 0;
  hasDestination_ = false;
}

bool CarAIController::SetDestination(Vec3 target) {
  if (hasDestination_ && HasPath()) {
    if (Distance(target, destination_) < replanDistance || sincePlan_ < replanInterval) {
      return true;
    }
  }
  if (!NavigationService::CalculatePath(GetWorld(), Object().Position(), target, planned_)) {
    return false;
  }
  const std::vector<Vec3>& path = planned_.Corners();
  corners_.assign(path.begin(), path.end());
  // The first corner is where the car stands.
  next_ = corners_.size() > 1 ? 1 : 0;
  destination_ = target;
  hasDestination_ = true;
  sincePlan_ = 0;
  return true;
}

void CarAIController::Stop() {
  corners_.clear();
  next_ = 0;
  hasDestination_ = false;
}

float CarAIController::DistanceToNextCorner() const {
  return HasPath() ? GroundDistance(Object().Position(), corners_[static_cast<size_t>(next_)])
                   : 0.0f;
}

void CarAIController::AdvanceCorners(Vec3 position) {
  const int count = CornerCount();
  while (next_ < count &&
         GroundDistance(position, corners_[static_cast<size_t>(next_)]) < cornerRadius) {
    ++next_;
    if (next_ == count && loop && count > 1) next_ = 0;
    if (next_ == 0) break;  // looped: the first corner again, measured next tick
  }
}

// Cruise on straights; before a turn ease down to the turn's speed, sharper turns slower;
// at the end of the path come to rest on the last corner.
float CarAIController::DesiredSpeed(Vec3 position) const {
  const size_t next = static_cast<size_t>(next_);
  const float toCorner = GroundDistance(position, corners_[next]);
  const bool last = next + 1 >= corners_.size() && !loop;
  float atCorner = 0;
  if (!last) {
    const Vec3 after = corners_[next + 1 < corners_.size() ? next + 1 : 0];
    const Vec3 before = next > 0 ? corners_[next - 1] : position;
    const float sharpness =
        Clamp(std::fabs(TurnAngle(corners_[next] - before, after - corners_[next])) / (kPi / 2),
              0.0f, 1.0f);
    atCorner = cruiseSpeed + (cornerSpeed - cruiseSpeed) * sharpness;
  }
  if (toCorner >= brakeDistance || brakeDistance <= 0) return cruiseSpeed;
  return atCorner + (cruiseSpeed - atCorner) * (toCorner / brakeDistance);
}

float CarAIController::SensorLimit(float desired) const {
  if (sensorLength <= 0) return desired;
  const PhysicsService* physics = PhysicsService::Find(GetWorld());
  if (!physics) return desired;
  const SceneObject& self = Object();
  const Vec3 forward = self.Forward();
  const Vec3 origin = self.Position() + forward * sensorOffset + Vec3{0, sensorHeight, 0};
  PhysicsHit hit;
  if (!physics->Raycast(origin, forward, sensorLength, kAllLayers, false, hit)) return desired;
  // Full speed at the sensor's end, a stop 2 m short of the obstacle.
  const float room = Clamp((hit.distance - 2) / sensorLength, 0.0f, 1.0f);
  return desired * room;
}

void CarAIController::FixedUpdate() {
  CarController* c = car.Get();
  if (!c) return;
  const float dt = GetWorld().Time().FixedDeltaTime();
  sincePlan_ += dt;
  const Vec3 position = Object().Position();
  AdvanceCorners(position);
  if (!HasPath()) {
    Drive(*c, 0, 0, 0, dt);
    return;
  }
  const Vec3 toCorner = corners_[static_cast<size_t>(next_)] - position;
  const float turn = TurnAngle(Object().Forward(), toCorner);
  const float steer = Clamp(turn * kRad2Deg / std::fmax(c->maxSteerAngle, 1.0f), -1.0f, 1.0f);
  float desired = DesiredSpeed(position);
  // Facing away from the corner: turn round slowly rather than run wide.
  if (std::fabs(turn) > kPi / 4) desired = std::fmin(desired, cornerSpeed);
  Drive(*c, desired, SensorLimit(desired), steer, dt);
}

// `wanted` is the speed the path asks for, `desired` what the sensor leaves of it.
void CarAIController::Drive(CarController& c, float wanted, float desired, float steer, float dt) {
  c.externalController = true;
  CarInputs in;
  const float speed = c.ForwardSpeed() * 3.6f;  // km/h, signed
  if (reversing_ > 0) {
    reversing_ -= dt;
    in.brake = 1;  // backs the car up once stopped
    in.steer = reverseSteer_;
    c.inputs = in;
    return;
  }
  in.steer = steer;
  in.gas = Clamp((desired - speed) / kSpeedBand, 0.0f, 1.0f);
  if (speed > desired + 2) in.brake = Clamp((speed - desired) / kSpeedBand, 0.0f, 1.0f);
  if (desired <= 0 && speed < 1) in.brake = 0;
  // Wanting to go and going nowhere: a wall or a car is in the way. Held up by what the
  // sensor sees, the car waits longer before it backs off (the way may clear by itself).
  stuck_ = wanted > 5 && std::fabs(speed) < 2 ? stuck_ + dt : 0;
  const float patience = in.gas > 0.5f ? stuckTime : stuckTime * 3;
  if (stuck_ >= patience && stuckTime > 0) {
    stuck_ = 0;
    reversing_ = kReverseSeconds;
    reverseSteer_ = steer >= 0 ? -1.0f : 1.0f;
  }
  c.inputs = in;
}

}  // namespace sc::pkg
