// Installs the engine's own services (physics, navigation, audio, animation, tweens,
// platform stand-ins) into a World, and registers the engine's component types.
#pragma once

#include <string>

namespace sc {

class Registry;
class World;

void InstallEngineServices(World& world, const std::string& dataDir);
// After a scene is in place: navigation rebuilds its mesh, and so on.
void OnSceneLoaded(World& world);

}  // namespace sc
