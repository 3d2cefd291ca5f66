// The anim folder's component types and services.
#pragma once

namespace sc {

class Registry;
class World;

// Animator.
void RegisterAnimTypes(Registry& registry);

// Adds the AnimatorService and the TweenService to a world (each once). Not allowed inside
// a service callback.
void InstallAnimServices(World& world);

}  // namespace sc
