// The World's navigation service: owns the navigation mesh, rebuilds it from the colliders
// of objects marked with NavArea, and steps every live NavMeshAgent once per frame.
//
// Agents that avoid others move together: the service steps its crowd once per frame, then
// hands each of them its new place. Install one per World (InstallNavigation). Rebuild at load time, after the scene's
// colliders exist: it takes seconds for a large city. Paths already held by agents stay
// valid across a rebuild (they are lists of points); new plans use the new mesh.
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/nav/nav_build_input.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_path.h"

namespace sc {

class NavMeshAgent;
class Registry;

class NavigationService : public EngineService {
 public:
  NavMesh& Mesh() { return mesh_; }
  const NavMesh& Mesh() const { return mesh_; }
  // Agent and voxel settings used by Rebuild.
  NavBuildSettings& Settings() { return settings_; }

  // Collects the marked colliders of every active object and builds the mesh from them.
  // False (logged) when nothing walkable was found or the build failed; the mesh is then
  // empty and every path query fails.
  bool Rebuild(World& world);

  // The World's service, or null when none is installed.
  static NavigationService* Find(const World& world);
  // A path for game code (a GPS line, a patrol route): as NavMesh::CalculatePath on the
  // World's mesh; false and `out` emptied when there is no service or no complete path.
  static bool CalculatePath(const World& world, Vec3 from, Vec3 to, NavPath& out);

  int AgentCount() const { return static_cast<int>(agents_.size()); }
  // The agents that avoid each other; bound to the mesh by each successful Rebuild.
  NavCrowd& Crowd() { return crowd_; }
  const NavCrowd& Crowd() const { return crowd_; }

  void OnFrameUpdate(World& world) override;
  void OnComponentLive(World& world, Component& component, bool live) override;

  // Adds a live agent to the crowd once the mesh is there (agents call it; a no-op when it
  // is in already, and a logged no-op when the crowd is full or no mesh is near it).
  void JoinCrowd(NavMeshAgent& agent);

 private:
  void LeaveCrowd(NavMeshAgent& agent);
  void RejoinCrowd();
  void StepCrowd(float dt);

  NavMesh mesh_;
  NavCrowd crowd_;
  NavBuildSettings settings_;
  std::vector<NavMeshAgent*> agents_;  // live agents, in the order they went live
  NavMeshBuildInput input_;            // kept to reuse its storage between rebuilds
};

// Adds a NavigationService to the World and returns it.
NavigationService& InstallNavigation(World& world);
// Adds NavArea and NavMeshAgent to the registry.
void RegisterNavTypes(Registry& registry);

}  // namespace sc
