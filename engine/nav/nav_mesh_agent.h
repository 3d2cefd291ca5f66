// A navigation agent: moves its object along paths on the World's navigation mesh. The
// NavigationService steps every live agent once per frame, after Update (see world.h), by
// the frame's scaled delta; the agent then owns its object's position and rotation.
#pragma once

#include "engine/core/core.h"
#include "engine/nav/nav_agent_motion.h"

namespace sc {

class NavigationService;

class NavMeshAgent : public Component {
  SC_COMPONENT(NavMeshAgent, Component)
 public:
  float speed = 3.5f;             // metres per second, >= 0
  float acceleration = 8.0f;      // metres per second squared, > 0
  float angularSpeed = 120.0f;    // degrees per second, >= 0
  float stoppingDistance = 0.0f;  // metres, >= 0: comes to rest this far short of the end
  // Scene data: when set, the agent heads for this object's position from its first frame.
  Ref<SceneObject> initialDestination;

  // Plans at once from the object's position (only when the destination moved). False, with
  // the current path kept, when no complete path exists or there is no navigation service.
  bool SetDestination(Vec3 target);
  Vec3 Destination() const { return motion_.Destination(); }
  bool IsStopped() const { return motion_.IsStopped(); }
  void SetStopped(bool stopped) { motion_.SetStopped(stopped); }
  void ResetPath() { motion_.ResetPath(); }
  // Puts the object at `position` at once and plans its path again from there.
  bool Warp(Vec3 position);

  float RemainingDistance() const { return motion_.RemainingDistance(); }
  bool PathPending() const { return motion_.PathPending(); }
  bool HasPath() const { return motion_.HasPath(); }
  Vec3 Velocity() const { return motion_.Velocity(); }
  const NavPath& Path() const { return motion_.Path(); }

  void Start() override;

  // The service's per-frame step (not for game code).
  void StepMotion(float dt);

  static void Describe(TypeBuilder<NavMeshAgent>& t) {
    SC_FIELD(t, speed);
    SC_FIELD(t, acceleration);
    SC_FIELD(t, angularSpeed);
    SC_FIELD(t, stoppingDistance);
    SC_FIELD(t, initialDestination);
    SC_OP(t, SetDestination);
    t.Op("isStopped", &Self::SetStopped);
    SC_OP(t, ResetPath);
    SC_OP(t, Warp);
  }

 private:
  // Finds the World's navigation service on first use and points the motion at its mesh.
  bool Bind();
  void SyncSettings();

  NavAgentMotion motion_;
  NavigationService* service_ = nullptr;
};

}  // namespace sc
