/*
 * Lets one agent component run in two modes behind the same calls: alone, driven by its own motion
 * object, or as a member of the service's crowd, addressed by index. InCrowd picks the mode in
 * each call, and it can change between calls, since the agent may join on a new destination or
 * drop out when the crowd cannot place it. The stopped flag lives in the motion object for both
 * modes.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/core/log.h"
#include "engine/nav/nav_service.h"

namespace sc {

void NavMeshAgent::Start() {
  if (SceneObject* goal = initialDestination.Get()) SetDestination(goal->Position());
}

// The service is looked up once and then kept, but the mesh pointer is handed over on every call.
bool NavMeshAgent::Bind() {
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
  // An agent whose flag was switched on while live joins here. If the crowd refuses it, the next
  // line plans a lone path instead.
  if (avoidOthers && !InCrowd() && IsActiveAndEnabled()) service_->JoinCrowd(*this);
  if (!InCrowd()) return motion_.SetDestination(Object().Position(), target);
  // A target that moved 0.3 m keeps the current request and still counts as success; one that
  // moved 0.6 m is requested anew.
  if (crowdHasTarget_ && Distance(target, crowdTarget_) < kCrowdReplanDistance) {
    return true;
  }
  Vec3 previous = crowdTarget_;
  // RequestCrowdMove reads crowdTarget_, so it is set before asking and put back on refusal.
  crowdTarget_ = target;
  if (RequestCrowdMove()) {
    crowdHasTarget_ = true;
    return true;
  }
  crowdTarget_ = previous;
  return false;
}

bool NavMeshAgent::Warp(Vec3 position) {
  Object().SetPosition(position);
  Bind();
  if (!InCrowd()) return motion_.Warp(position);
  BeforeCrowdStep();  // the crowd takes the agent where the object now is
  // Re-adding can fail and leave the index at -1, hence the second InCrowd test.
  return InCrowd() && (!crowdHasTarget_ || RequestCrowdMove());
}

void NavMeshAgent::SetStopped(bool stopped) {
  // Must come before the resume below: RequestCrowdMove checks this flag and would cancel the move
  // again. Stopping drops only the crowd's target; crowdTarget_ stays here for resuming.
  motion_.SetStopped(stopped);
  if (!InCrowd()) return;
  if (stopped) {
    Crowd()->ResetMove(crowdIndex_);
  } else if (crowdHasTarget_) {
    RequestCrowdMove();
  }
}

void NavMeshAgent::ResetPath() {
  motion_.ResetPath();
  crowdHasTarget_ = false;
  if (InCrowd()) Crowd()->ResetMove(crowdIndex_);
}

float NavMeshAgent::RemainingDistance() const {
  if (!InCrowd()) return motion_.RemainingDistance();
  return crowdHasTarget_ ? Crowd()->RemainingDistance(crowdIndex_) : 0;
}

bool NavMeshAgent::IsPathPartial() const { return InCrowd() && Crowd()->IsPartial(crowdIndex_); }

Vec3 NavMeshAgent::Velocity() const {
  return InCrowd() ? Crowd()->Velocity(crowdIndex_) : motion_.Velocity();
}

void NavMeshAgent::StepMotion(float dt) {
  if (!motion_.HasPath()) return;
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
