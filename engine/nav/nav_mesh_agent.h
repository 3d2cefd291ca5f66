// A navigation agent: moves its object along paths on the World's navigation mesh. The
// NavigationService steps every live agent once per frame, after Update (see world.h), by
// the frame's scaled delta; the agent then owns its object's position and rotation.
//
// With `avoidOthers` the agent joins the service's crowd: it steers around the other crowd
// agents (moving or standing) and is held on the mesh, at the cost of following its path
// less exactly. A crowd agent walks to its destination (stoppingDistance only shapes
// RemainingDistance's meaning for callers), and game code that moves its object puts it
// there as a Warp does. Without the flag it follows its planned path exactly and alone.
#pragma once

#include "engine/core/core.h"
#include "engine/nav/nav_agent_motion.h"
#include "engine/nav/nav_crowd.h"

namespace sc {

class NavigationService;

class NavMeshAgent : public Component {
  SC_COMPONENT(NavMeshAgent, Component)
 public:
  float speed = 3.5f;             // metres per second, >= 0
  float acceleration = 8.0f;      // metres per second squared, > 0
  float angularSpeed = 120.0f;    // degrees per second, >= 0
  float stoppingDistance = 0.0f;  // metres, >= 0: comes to rest this far short of the end
  bool avoidOthers = false;       // steer around other agents as one crowd (read when live)
  float radius = 0.5f;            // metres, (0, 2]: the room a crowd agent keeps
  float height = 2.0f;            // metres, > 0
  // Scene data: when set, the agent heads for this object's position from its first frame.
  Ref<SceneObject> initialDestination;

  // Plans at once from the object's position (only when the destination moved). False, with
  // the current path kept, when no complete path exists or there is no navigation service.
  // A crowd agent answers false when the destination has no mesh near it; it may still
  // reach it only in part (IsPathPartial).
  bool SetDestination(Vec3 target);
  Vec3 Destination() const { return InCrowd() ? crowdTarget_ : motion_.Destination(); }
  bool IsStopped() const { return motion_.IsStopped(); }
  void SetStopped(bool stopped);
  void ResetPath();
  // Puts the object at `position` at once and plans its path again from there.
  bool Warp(Vec3 position);

  float RemainingDistance() const;
  // A crowd agent asks the crowd for a new target only when it moved this far: the crowd
  // plans over several frames, and a target asked for every frame would never be reached.
  static constexpr float kCrowdReplanDistance = 0.5f;  // metres
  bool PathPending() const { return motion_.PathPending(); }
  bool HasPath() const { return InCrowd() ? crowdHasTarget_ : motion_.HasPath(); }
  // The way to the destination is cut: the agent heads for the nearest point it can reach.
  bool IsPathPartial() const;
  Vec3 Velocity() const;
  // The planned path; empty for a crowd agent, whose corridor lives in the crowd.
  const NavPath& Path() const { return motion_.Path(); }
  bool InCrowd() const { return crowdIndex_ >= 0; }

  void Start() override;

  // The service's per-frame steps (not for game code): the lone step, and the crowd's
  // before and after the crowd moves.
  void StepMotion(float dt);
  void BeforeCrowdStep();
  void AfterCrowdStep(float dt);
  // The service adds the agent to its crowd (or takes it out, with -1).
  void AttachToCrowd(NavigationService* service, int index);
  int CrowdIndex() const { return crowdIndex_; }

  static void Describe(TypeBuilder<NavMeshAgent>& t) {
    SC_FIELD(t, speed);
    SC_FIELD(t, acceleration);
    SC_FIELD(t, angularSpeed);
    SC_FIELD(t, stoppingDistance);
    SC_FIELD(t, avoidOthers);
    SC_FIELD(t, radius).Range(0.05f, 2);
    SC_FIELD(t, height);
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

  NavCrowd* Crowd() const;
  bool RequestCrowdMove();
  NavCrowdAgentParams CrowdParams() const;

  NavAgentMotion motion_;
  NavigationService* service_ = nullptr;
  int crowdIndex_ = -1;
  Vec3 crowdTarget_;
  bool crowdHasTarget_ = false;
  Vec3 crowdWritten_;  // the position the crowd last gave the object
  float crowdSpeed_ = -1;  // the speed and acceleration the crowd last heard
  float crowdAcceleration_ = -1;
};

}  // namespace sc
