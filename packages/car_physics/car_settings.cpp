/*
 * Looks up the settings service and adds it on a miss; the returned reference points into that
 * world-owned service.
 */
#include "packages/car_physics/car_settings.h"

#include <memory>

namespace sc::pkg {

CarSettings& GetCarSettings(World& world) {
  auto* service = world.GetService<CarSettingsService>();
  if (!service) {
    service =
        static_cast<CarSettingsService*>(&world.AddService(std::make_unique<CarSettingsService>()));
  }
  return service->settings;
}

}  // namespace sc::pkg
