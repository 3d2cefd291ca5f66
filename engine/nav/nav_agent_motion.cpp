/*
 * Walks a position along planned corners with ramped speed and turns a rotation to follow.
 * Planning writes into a spare path that is swapped in on success, so a failed search does not
 * disturb the current one; the swap also leads to a new target corner and a new length beyond it.
 * Each step measures what is left, derives a speed from it, moves, then turns and measures again.
 */
#include "engine/nav/nav_agent_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/nav_mesh.h"

namespace sc {
namespace {

// A start corner this close (across the ground) counts as where the agent already stands.
constexpr float kOnCornerDistance = 0.05f;
constexpr float kMinTurnTravel = 1e-6f;

float GroundDistance(Vec3 a, Vec3 b) { return Vec2(a.x - b.x, a.z - b.z).Length(); }

}  // namespace

bool NavAgentMotion::SetDestination(Vec3 from, Vec3 destination) {
  // destination_ outlives ResetPath, so the path flag must be tested too, or a repeated order
  // after a reset would be ignored.
  if (hasPath_ && Distance(destination, destination_) < kReplanDistance) return true;
  if (mesh_ == nullptr || !mesh_->CalculatePath(from, destination, planned_)) return false;
  destination_ = destination;
  AdoptPlannedPath(from);
  return true;
}

void NavAgentMotion::ResetPath() {
  path_.Clear();
  hasPath_ = false;
  next_ = 0;
  tailLength_ = 0;
  remaining_ = 0;
  currentSpeed_ = 0;
  velocity_ = {};
}

bool NavAgentMotion::Warp(Vec3 position) {
  currentSpeed_ = 0;
  velocity_ = {};
  if (!hasPath_) return true;
  if (mesh_ != nullptr && mesh_->CalculatePath(position, destination_, planned_)) {
    AdoptPlannedPath(position);
    return true;
  }
  ResetPath();
  return false;
}

void NavAgentMotion::AdoptPlannedPath(Vec3 from) {
  path_.Swap(planned_);
  hasPath_ = true;
  const std::vector<Vec3>& c = path_.Corners();
  // Height is left out because the first corner is snapped onto the mesh and may lie above or
  // below the agent.
  next_ = (c.size() > 1 && GroundDistance(from, c[0]) < kOnCornerDistance) ? 1 : 0;
  tailLength_ = 0;
  for (size_t i = static_cast<size_t>(next_) + 1; i < c.size(); ++i) {
    tailLength_ += Distance(c[i - 1], c[i]);
  }
  UpdateRemaining(from);
}

void NavAgentMotion::Step(float dt, Vec3& position, Quat& rotation) {
  velocity_ = {};
  if (!hasPath_) currentSpeed_ = 0;
  // The negated test turns away NaN as well as zero, either of which would spoil the division by
  // dt below.
  if (!hasPath_ || !(dt > 0)) return;
  UpdateRemaining(position);
  const float toStop = remaining_ - stoppingDistance_;
  if (toStop <= kArriveSlack) {
    currentSpeed_ = 0;
    return;
  }
  currentSpeed_ = NextSpeed(dt, toStop);
  // Capped so that a long frame ends at the stopping point: at 3.5 m/s for 0.5 s with 1 m left,
  // the agent moves 1 m, not 1.75.
  const float travel = std::min(currentSpeed_ * dt, toStop);
  if (travel <= 0) return;
  const Vec3 start = position;
  Advance(position, travel);
  velocity_ = (position - start) / dt;
  Turn(dt, position - start, rotation);
  UpdateRemaining(position);
}

float NavAgentMotion::NextSpeed(float dt, float toStop) {
  const float target = stopped_ ? 0.0f : speed_;
  if (acceleration_ <= 0) return target;
  const float ramped = MoveTowards(currentSpeed_, target, acceleration_ * dt);
  // The fastest speed from which braking at `acceleration` still stops in `toStop` metres.
  const float braking = std::sqrt(2.0f * acceleration_ * toStop);
  // With acceleration 8 and 1 m to go the cap is sqrt(16) = 4 m/s, so the default speed of 3.5 is
  // not yet held back.
  return std::min(ramped, braking);
}

void NavAgentMotion::Advance(Vec3& position, float distance) {
  const std::vector<Vec3>& c = path_.Corners();
  const int count = static_cast<int>(c.size());
  while (distance > 0 && next_ < count) {
    const Vec3 corner = c[next_];
    const float toCorner = Distance(position, corner);
    if (toCorner > distance) {
      position += (corner - position) * (distance / toCorner);
      return;
    }
    position = corner;
    distance -= toCorner;
    // The tail starts at next_, so passing a corner takes off the segment after it; the clamp
    // absorbs rounding below zero.
    if (next_ + 1 < count)
      tailLength_ = std::max(0.0f, tailLength_ - Distance(corner, c[next_ + 1]));
    ++next_;
  }
}

void NavAgentMotion::UpdateRemaining(Vec3 position) {
  const std::vector<Vec3>& c = path_.Corners();
  remaining_ = next_ < static_cast<int>(c.size()) ? Distance(position, c[next_]) + tailLength_ : 0;
}

void NavAgentMotion::Turn(float dt, Vec3 travel, Quat& rotation) const {
  const Vec3 flat{travel.x, 0, travel.z};
  if (flat.LengthSquared() < kMinTurnTravel * kMinTurnTravel) return;
  rotation = RotateTowards(rotation, Quat::LookRotation(flat), angularSpeed_ * dt);
}

}  // namespace sc
