/*
 * Makes the animation components known to a registry and gives a world the two services that go
 * with them.
 */
#include "engine/anim/anim_types.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_service.h"
#include "engine/anim/flash_on_enable.h"
#include "engine/anim/fold_morph.h"
#include "engine/anim/pose_rig.h"
#include "engine/anim/tween_service.h"

namespace sc {

void RegisterAnimTypes(Registry& registry) {
  registry.Add<Animator>();
  registry.Add<PoseRig>();
  registry.Add<FlashOnEnable>();
  registry.Add<FoldPart>();
  registry.Add<FoldMorph>();
}

void InstallAnimServices(World& world) {
  // Looking first lets a repeat call add nothing, while a world holding one service still gets the
  // other.
  if (!GetAnimators(world)) world.AddService(std::make_unique<AnimatorService>());
  if (!GetTweens(world)) world.AddService(std::make_unique<TweenService>());
}

}  // namespace sc
