/*
 * Registers the package's single component type, CollectibleItem, with the registry the caller
 * passes.
 */
#include "packages/chase_car/register_chase_car.h"

#include "engine/core/type_info.h"
#include "packages/chase_car/collectible_item.h"

namespace sc::pkg {

void RegisterChaseCarTypes(Registry& registry) { registry.Add<CollectibleItem>(); }

}  // namespace sc::pkg
