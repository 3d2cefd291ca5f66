/*
 * Looks up the touch controls at start if none are set.
 */
#include "packages/car_physics/car_scene_manager.h"

namespace sc::pkg {

void CarSceneManager::Start() {
  if (!mobileInput) mobileInput = GetWorld().FindFirstOfType<MobileCarInput>(true);
}

}  // namespace sc::pkg
