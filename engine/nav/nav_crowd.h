// Agents that steer around each other on one navigation mesh: a Detour crowd behind handles.
//
// The crowd plans each agent's corridor towards its target, keeps it on the mesh, and
// blends path following with local avoidance of the other agents. Each Update moves every
// agent by dt; positions and velocities are read back afterwards. Indices are stable while
// an agent lives and are reused after RemoveAgent. Nothing allocates after Init.
//
// Init binds the crowd to a built mesh; a rebuild of the mesh needs a new Init, which drops
// every agent (their owners add them again). Not thread-safe: the game thread only.
#pragma once

#include <memory>

#include "engine/core/math.h"

class dtCrowd;

namespace sc {

class NavMesh;

struct NavCrowdAgentParams {
  float radius = 0.5f;        // metres, > 0
  float height = 2.0f;        // metres, > 0
  float maxSpeed = 3.5f;      // metres per second, >= 0
  float maxAcceleration = 8;  // metres per second squared, >= 0
};

class NavCrowd {
 public:
  // Agents at most; more are refused by AddAgent.
  static constexpr int kMaxAgents = 128;
  // The widest agent the crowd plans for, in metres.
  static constexpr float kMaxAgentRadius = 2.0f;

  NavCrowd();
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Binds to `mesh` (not owned; must outlive the binding). False when the mesh is not built.
  bool Init(const NavMesh& mesh);
  bool IsReady() const { return ready_; }
  // Drops every agent and the binding.
  void Clear();

  // Places an agent at the mesh point nearest to `position`; -1 when there is no mesh near
  // it or the crowd is full.
  int AddAgent(Vec3 position, const NavCrowdAgentParams& params);
  void RemoveAgent(int index);
  void SetParams(int index, const NavCrowdAgentParams& params);

  // Heads for the mesh point nearest to `target`; false (the old target kept) when there is
  // no mesh near it.
  bool RequestMove(int index, Vec3 target);
  // Stops steering: the agent slows to rest where it is.
  void ResetMove(int index);

  void Update(float dt);

  Vec3 Position(int index) const;
  Vec3 Velocity(int index) const;
  // Metres along the agent's next corners to its target (0 without a target). When the
  // target is beyond the corners the crowd keeps, the rest is counted in a straight line.
  float RemainingDistance(int index) const;
  // The agent has a target it can reach only in part (the way is cut).
  bool IsPartial(int index) const;
  int ActiveCount() const;

  // The Detour crowd, for benchmarks comparing against it; null before Init.
  dtCrowd* Detour() { return crowd_.get(); }

 private:
  struct Deleter {
    void operator()(dtCrowd* crowd) const;
  };
  bool Valid(int index) const;

  std::unique_ptr<dtCrowd, Deleter> crowd_;
  bool ready_ = false;
};

}  // namespace sc
