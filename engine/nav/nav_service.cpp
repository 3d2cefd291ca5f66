/*
 * Owns the navigation mesh and the crowd, and keeps the list of live agents that it steps each
 * frame. Rebuild collects the scene's colliders, builds the mesh and then restarts the crowd,
 * because crowd membership is only valid for the mesh it was made on. Agents enter and leave the
 * list through OnComponentLive. Those outside the crowd are stepped one by one; the others move
 * together in StepCrowd.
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
  bool built = false;
  if (input_.indices.empty()) {
    mesh_.Clear();
    Log::Warning("Navigation: no walkable colliders are marked with NavArea; no mesh");
  } else {
    built = mesh_.Build(input_);
  }
  // Runs even when no mesh was built, so no agent keeps an index into the old crowd.
  RejoinCrowd();
  return built;
}

// The crowd holds polygon references of the old mesh: it starts again on the new one.
void NavigationService::RejoinCrowd() {
  crowd_.Clear();
  // Detaching comes first because JoinCrowd skips agents that still have an index. Without a new
  // mesh they simply stay out of the crowd.
  for (NavMeshAgent* agent : agents_) agent->AttachToCrowd(this, -1);
  if (!mesh_.IsBuilt() || !crowd_.Init(mesh_)) return;
  for (NavMeshAgent* agent : agents_) {
    if (agent->avoidOthers) JoinCrowd(*agent);
  }
}

void NavigationService::JoinCrowd(NavMeshAgent& agent) {
  if (agent.InCrowd()) return;
  // Binds the crowd on demand, so an agent can join even if no earlier call has set it up.
  if (!crowd_.IsReady() && !(mesh_.IsBuilt() && crowd_.Init(mesh_))) return;
  NavCrowdAgentParams params{agent.radius, agent.height, agent.speed, agent.acceleration};
  int index = crowd_.AddAgent(agent.Object().Position(), params);
  if (index < 0) {
    Log::Warning("NavMeshAgent on " + agent.Object().Path() +
                 ": no room in the crowd or no mesh near it; it walks alone");
    return;
  }
  // Attaching also requests the agent's remembered target again, which is how destinations survive
  // a rebuild.
  agent.AttachToCrowd(this, index);
}

void NavigationService::LeaveCrowd(NavMeshAgent& agent) {
  if (!agent.InCrowd()) return;
  // The slot is freed before detaching, which overwrites the index needed here.
  crowd_.RemoveAgent(agent.CrowdIndex());
  agent.AttachToCrowd(this, -1);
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
  // Written as a negation so that a NaN delta is skipped along with zero and negative ones.
  if (!(dt > 0)) return;
  for (NavMeshAgent* agent : agents_) {
    if (!agent->InCrowd()) agent->StepMotion(dt);
  }
  if (crowd_.IsReady()) StepCrowd(dt);
}

// Three passes: every member first reports moves and new speeds, then the crowd advances once,
// then the results are written back. The second loop tests InCrowd again because BeforeCrowdStep
// can lose an agent its place; that agent is next stepped alone in the following frame.
void NavigationService::StepCrowd(float dt) {
  for (NavMeshAgent* agent : agents_) {
    if (agent->InCrowd()) agent->BeforeCrowdStep();
  }
  crowd_.Update(dt);
  for (NavMeshAgent* agent : agents_) {
    if (agent->InCrowd()) agent->AfterCrowdStep(dt);
  }
}

// The list holds plain pointers, so an agent must be taken out when it stops being live. Looking
// it up first makes repeated notifications harmless: an agent is listed once and removed once.
void NavigationService::OnComponentLive(World&, Component& component, bool live) {
  auto* agent = dynamic_cast<NavMeshAgent*>(&component);
  if (agent == nullptr) return;
  auto it = std::find(agents_.begin(), agents_.end(), agent);
  if (live && it == agents_.end()) {
    agents_.push_back(agent);
    if (agent->avoidOthers) JoinCrowd(*agent);
  }
  if (!live && it != agents_.end()) {
    LeaveCrowd(*agent);
    agents_.erase(it);
  }
}

NavigationService& InstallNavigation(World& world) {
  return static_cast<NavigationService&>(world.AddService(std::make_unique<NavigationService>()));
}

void RegisterNavTypes(Registry& registry) {
  registry.Add<NavArea>();
  registry.Add<NavMeshAgent>();
}

}  // namespace sc
