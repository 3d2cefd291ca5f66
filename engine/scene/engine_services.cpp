/*
 * Sets up a world with the engine's services, registers the component types of each engine area
 * and brings the navigation mesh in line with a newly loaded scene. OnSceneLoaded returns quietly
 * when the world has no navigation service.
 */
#include "engine/scene/engine_services.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_service.h"
#include "engine/physics/physics_service.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_types.h"

namespace sc {

void InstallEngineServices(World& world, const std::string& dataDir) {
  // Only the data directory is set; the other options keep their defaults.
  PlatformOptions platform;
  platform.dataDir = dataDir;
  InstallPlatform(world, platform);
  InstallAudioService(world);
  InstallAnimServices(world);
  // A repeated call finds the existing CameraService and adds no second one.
  InstallRenderServices(world);
  InstallPhysics(world);
  InstallNavigation(world);
}

// The colliders of the new scene are live now: the navigation mesh follows them. Scenes
// without navigation areas (menus) keep no mesh.
void OnSceneLoaded(World& world) {
  auto* nav = NavigationService::Find(world);
  if (!nav) return;
  if (world.FindFirstOfType<NavArea>(true)) {
    nav->Rebuild(world);
  } else {
    // Without this, a mesh built for an earlier scene would stay in the service.
    nav->Mesh().Clear();
  }
}

void RegisterEngineTypes(Registry& registry) {
  RegisterUiTypes(registry);
  RegisterAudioTypes(registry);
  RegisterAnimTypes(registry);
  RegisterRenderTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterNavTypes(registry);
}

}  // namespace sc
