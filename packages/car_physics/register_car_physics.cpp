/*
 * Adds the car package's component types to the given registry, one call per type, and keeps no
 * state of its own. Each type is named as a template argument, so a new one needs its include too.
 */
#include "packages/car_physics/register_car_physics.h"

#include "engine/core/type_info.h"
#include "packages/car_physics/car_ai_controller.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/car_physics/car_ui_button.h"
#include "packages/car_physics/car_wheel.h"
#include "packages/car_physics/mobile_car_input.h"

namespace sc::pkg {

void RegisterCarPhysics(Registry& registry) {
  registry.Add<CarController>();
  registry.Add<CarWheel>();
  registry.Add<CarCamera>();
  registry.Add<CarSceneManager>();
  registry.Add<MobileCarInput>();
  registry.Add<CarUiButton>();
  registry.Add<CarAIController>();
}

}  // namespace sc::pkg
