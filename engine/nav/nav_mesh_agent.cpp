/*
 * Connects a scene object to its path motion. A new destination first needs the navigation service
 * and the public settings copied across; the per-frame step then runs the motion on copies of the
 * transform and writes back a change.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/nav/nav_service.h"

namespace sc {

void NavMeshAgent::Start() {
  if (SceneObject* goal = initialDestination.Get()) SetDestination(goal->Position());
}

bool NavMeshAgent::Bind() {
  // The lookup is repeated on later calls until a service is found, then kept.
  if (service_ == nullptr) {
    service_ = NavigationService::Find(GetWorld());
    if (service_ == nullptr) return false;
  }
  motion_.SetNavMesh(&service_->Mesh());
  return true;
}

void NavMeshAgent::SyncSettings() {
  motion_.SetSpeed(speed);
  motion_.SetAcceleration(acceleration);
  motion_.SetAngularSpeed(angularSpeed);
  motion_.SetStoppingDistance(stoppingDistance);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!Bind()) {
    Log::Warning("NavMeshAgent on " + Object().Path() + ": no navigation service");
    return false;
  }
  SyncSettings();
  return motion_.SetDestination(Object().Position(), target);
}

bool NavMeshAgent::Warp(Vec3 position) {
  Object().SetPosition(position);
  // The result is not needed: without a service the motion has no mesh and handles that itself.
  Bind();
  return motion_.Warp(position);
}

void NavMeshAgent::StepMotion(float dt) {
  if (!motion_.HasPath()) return;
  // The public fields may change between frames, so they are copied before each step.
  SyncSettings();
  const Vec3 startPosition = Object().Position();
  const Quat startRotation = Object().Rotation();
  Vec3 position = startPosition;
  Quat rotation = startRotation;
  motion_.Step(dt, position, rotation);
  // Resting agents leave their transform alone, so other writers are not overridden.
  if (position == startPosition && rotation == startRotation) return;
  Object().SetPositionAndRotation(position, rotation);
}

}  // namespace sc
