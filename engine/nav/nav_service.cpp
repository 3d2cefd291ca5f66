/*
 * Ties one navigation mesh and a list of live agents to a World. Component notices maintain the
 * agent list, the frame update steps the agents on it, and Rebuild gathers colliders into a reused
 * input for the mesh. The static functions find the service through the World.
 */
#include "engine/nav/nav_service.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_collect.h"
#include "engine/nav/nav_mesh_agent.h"

namespace sc {

bool NavigationService::Rebuild(World& world) {
  input_.Clear();
  input_.settings = settings_;
  CollectNavInput(world, input_);
  if (input_.indices.empty()) {
    // Drops the previous mesh, so later queries fail instead of using ground that is gone.
    mesh_.Clear();
    Log::Warning("Navigation: no walkable colliders are marked with NavArea; no mesh");
    return false;
  }
  return mesh_.Build(input_);
}

NavigationService* NavigationService::Find(const World& world) {
  return world.GetService<NavigationService>();
}

bool NavigationService::CalculatePath(const World& world, Vec3 from, Vec3 to, NavPath& out) {
  const NavigationService* service = Find(world);
  if (service == nullptr) {
    out.Clear();
    return false;
  }
  return service->mesh_.CalculatePath(from, to, out);
}

void NavigationService::OnFrameUpdate(World& world) {
  const float dt = world.Time().DeltaTime();
  // The negated test also rejects a NaN step.
  if (!(dt > 0)) return;
  for (NavMeshAgent* agent : agents_) agent->StepMotion(dt);
}

void NavigationService::OnComponentLive(World&, Component& component, bool live) {
  auto* agent = dynamic_cast<NavMeshAgent*>(&component);
  if (agent == nullptr) return;
  // Searching first keeps repeated notices from listing, and so stepping, an agent twice. The
  // pointers are not owned: an agent must be reported not live before it is destroyed.
  auto it = std::find(agents_.begin(), agents_.end(), agent);
  if (live && it == agents_.end()) agents_.push_back(agent);
  if (!live && it != agents_.end()) agents_.erase(it);
}

NavigationService& InstallNavigation(World& world) {
  return static_cast<NavigationService&>(world.AddService(std::make_unique<NavigationService>()));
}

void RegisterNavTypes(Registry& registry) {
  registry.Add<NavArea>();
  registry.Add<NavMeshAgent>();
}

}  // namespace sc
