#include "game/register.h"

#include "packages/register.h"

namespace game {

void RegisterGameTypes(sc::Registry& registry) { sc::pkg::RegisterPackageTypes(registry); }

}  // namespace game
