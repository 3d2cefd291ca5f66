#include "engine/scene/engine_services.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_types.h"

namespace sc {

void InstallEngineServices(World& world, const std::string& dataDir) {
  PlatformOptions platform;
  platform.dataDir = dataDir;
  InstallPlatform(world, platform);
  InstallAudioService(world);
  InstallAnimServices(world);
  InstallRenderServices(world);
}

void OnSceneLoaded(World&) {}

void RegisterEngineTypes(Registry& registry) {
  RegisterUiTypes(registry);
  RegisterAudioTypes(registry);
  RegisterAnimTypes(registry);
  RegisterRenderTypes(registry);
}

}  // namespace sc
