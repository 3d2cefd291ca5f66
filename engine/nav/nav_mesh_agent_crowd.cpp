// NavMeshAgent in the service's crowd: what it tells the crowd before a step and takes from
// it afterwards.
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"

namespace sc {

namespace {

// Below this a crowd agent is resting: it keeps its heading.
constexpr float kTurnSpeed = 0.05f;  // metres per second

}  // namespace

NavCrowd* NavMeshAgent::Crowd() const { return service_ ? &service_->Crowd() : nullptr; }

void NavMeshAgent::AttachToCrowd(NavigationService* service, int index) {
  service_ = service;
  crowdIndex_ = index;
  if (index < 0) return;
  crowdWritten_ = Object().Position();
  crowdSpeed_ = speed;
  crowdAcceleration_ = acceleration;
  if (crowdHasTarget_ && !IsStopped()) RequestCrowdMove();
}

bool NavMeshAgent::RequestCrowdMove() {
  NavCrowd* crowd = Crowd();
  if (!crowd || !crowd->RequestMove(crowdIndex_, crowdTarget_)) return false;
  if (IsStopped()) crowd->ResetMove(crowdIndex_);
  return true;
}

NavCrowdAgentParams NavMeshAgent::CrowdParams() const {
  return {radius, height, speed, acceleration};
}

// Game code that moved the object (a respawn, a teleport) puts the crowd agent there; new
// speeds reach the crowd here too.
void NavMeshAgent::BeforeCrowdStep() {
  NavCrowd* crowd = Crowd();
  if (speed != crowdSpeed_ || acceleration != crowdAcceleration_) {
    crowd->SetParams(crowdIndex_, CrowdParams());
    crowdSpeed_ = speed;
    crowdAcceleration_ = acceleration;
  }
  const Vec3 here = Object().Position();
  if (here == crowdWritten_) return;
  crowd->RemoveAgent(crowdIndex_);
  int index = crowd->AddAgent(here, CrowdParams());
  crowdIndex_ = index;
  crowdWritten_ = here;
  if (index >= 0 && crowdHasTarget_ && !IsStopped()) RequestCrowdMove();
}

void NavMeshAgent::AfterCrowdStep(float dt) {
  NavCrowd* crowd = Crowd();
  const Vec3 position = crowd->Position(crowdIndex_);
  const Vec3 velocity = crowd->Velocity(crowdIndex_);
  Quat rotation = Object().Rotation();
  const Vec3 flat{velocity.x, 0, velocity.z};
  if (flat.LengthSquared() > kTurnSpeed * kTurnSpeed) {
    rotation = RotateTowards(rotation, Quat::LookRotation(flat), angularSpeed * dt);
  }
  if (position == crowdWritten_ && rotation == Object().Rotation()) return;
  Object().SetPositionAndRotation(position, rotation);
  crowdWritten_ = Object().Position();
}

}  // namespace sc
