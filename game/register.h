// Adds every game component type (and the packages' stand-ins) to a registry.
#pragma once

#include <string>

namespace sc {
class Registry;
class World;
}  // namespace sc

namespace sc::game {
void RegisterGameTypes(sc::Registry& registry);
// The game's World services (the data folder of the save file, ...).
void InstallGameServices(sc::World& world, const std::string& dataDir);
}  // namespace sc::game
