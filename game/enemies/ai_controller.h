// AIController: walks a character to its target on the navigation mesh, running while it
// is farther than the agent's stopping distance. AiTargetAssigner and EnemyHeadshot are
// markers without behaviour; EnemyHeadshot marks an enemy's head collider.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/nav/nav_mesh_agent.h"

namespace sc::game {

class AIController : public sc::Component {
  SC_COMPONENT(AIController, sc::Component)

 public:
  sc::Ref<sc::SceneObject> target;
  bool isReached = false;

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<AIController>& t) {
    SC_FIELD(t, target);
    SC_FIELD(t, isReached);
  }

 private:
  sc::Ref<sc::NavMeshAgent> nma_;
  sc::Ref<sc::Animator> animator_;
  int isRunId_ = 0;
};

class AiTargetAssigner : public sc::Component {
  SC_COMPONENT(AiTargetAssigner, sc::Component)
 public:
  static void Describe(sc::TypeBuilder<AiTargetAssigner>&) {}
};

class EnemyHeadshot : public sc::Component {
  SC_COMPONENT(EnemyHeadshot, sc::Component)
 public:
  static void Describe(sc::TypeBuilder<EnemyHeadshot>&) {}
};

}  // namespace sc::game
