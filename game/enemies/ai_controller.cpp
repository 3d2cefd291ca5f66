#include "game/enemies/ai_controller.h"

namespace sc::game {

void AIController::Start() {
  nma_ = GetComponent<sc::NavMeshAgent>();
  animator_ = GetComponent<sc::Animator>();
  isRunId_ = sc::Animator::StringToHash("isRun");
}

// Within the stopping distance but still moving on a path, the run flag is left as it is.
void AIController::Update() {
  sc::NavMeshAgent* agent = nma_.Get();
  sc::SceneObject* goal = target.Get();
  if (!agent || !goal) return;
  agent->SetDestination(goal->Position());
  if (agent->PathPending()) return;
  sc::Animator* animator = animator_.Get();
  if (!animator) return;
  if (agent->RemainingDistance() > agent->stoppingDistance) {
    animator->SetBool(isRunId_, true);
  } else if (!agent->HasPath() || agent->Velocity().LengthSquared() == 0) {
    animator->SetBool(isRunId_, false);
  }
}

}  // namespace sc::game
