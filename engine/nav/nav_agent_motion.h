// One agent's movement along a navigation path, without any scene object: the state a
// navigation agent keeps and the step that moves a position and rotation along its path.
// Plain and deterministic, so tests and the component drive it the same way.
//
// Movement: speed ramps up and down at `acceleration`, and brakes early enough to come to
// rest exactly `stoppingDistance` short of the end. Rotation turns about +y towards the
// direction of travel at `angularSpeed`. Positions follow the path's corners, so the height
// is the mesh's.
#pragma once

#include "engine/core/math.h"
#include "engine/nav/nav_path.h"

namespace sc {

class NavMesh;

class NavAgentMotion {
 public:
  // A new destination closer than this to the current one keeps the current path.
  static constexpr float kReplanDistance = 0.01f;  // metres

  // The mesh paths are planned on; not owned, must outlive its use here. Null: no paths.
  void SetNavMesh(const NavMesh* mesh) { mesh_ = mesh; }

  // Metres per second (>= 0), metres per second squared (> 0; 0 means at once), degrees per
  // second (>= 0), metres (>= 0).
  float Speed() const { return speed_; }
  void SetSpeed(float v) { speed_ = v > 0 ? v : 0; }
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float v) { acceleration_ = v > 0 ? v : 0; }
  float AngularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float v) { angularSpeed_ = v > 0 ? v : 0; }
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float v) { stoppingDistance_ = v > 0 ? v : 0; }

  // Plans at once from `from` when the destination differs from the current one (or there
  // is no path yet). False when no complete path exists: the agent keeps its current path
  // and destination.
  bool SetDestination(Vec3 from, Vec3 destination);
  Vec3 Destination() const { return destination_; }
  // Forgets the path; the agent stands still until the next destination.
  void ResetPath();
  // The agent was put somewhere else: it stands still and, if it had a path, plans again
  // from there to the same destination (false if that fails; the path is then dropped).
  bool Warp(Vec3 position);

  // A stopped agent slows down at its acceleration and stays on its path; resuming goes on.
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }

  // Advances one step of `dt` seconds, moving `position` along the path and turning
  // `rotation` towards the travel direction.
  void Step(float dt, Vec3& position, Quat& rotation);

  // Metres left along the path from the last position seen (0 without a path).
  float RemainingDistance() const { return remaining_; }
  // Paths are planned synchronously, so a path is never pending after SetDestination.
  bool PathPending() const { return false; }
  bool HasPath() const { return hasPath_; }
  // Within the stopping distance of the end of its path.
  bool HasArrived() const { return hasPath_ && remaining_ <= stoppingDistance_ + kArriveSlack; }
  // World-space metres per second of the last step.
  Vec3 Velocity() const { return velocity_; }
  const NavPath& Path() const { return path_; }
  // The corner being walked to.
  int NextCorner() const { return next_; }

 private:
  static constexpr float kArriveSlack = 1e-3f;

  void AdoptPlannedPath(Vec3 from);
  void Advance(Vec3& position, float distance);
  void UpdateRemaining(Vec3 position);
  float NextSpeed(float dt, float toStop);
  void Turn(float dt, Vec3 travel, Quat& rotation) const;

  const NavMesh* mesh_ = nullptr;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;

  NavPath path_;
  NavPath planned_;  // the next path, swapped in only when planning succeeds
  Vec3 destination_;
  int next_ = 0;
  float tailLength_ = 0;  // path length from corner next_ to the end
  float remaining_ = 0;
  float currentSpeed_ = 0;
  Vec3 velocity_;
  bool hasPath_ = false;
  bool stopped_ = false;
};

}  // namespace sc
