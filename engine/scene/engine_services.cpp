#include "engine/scene/engine_services.h"

#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/scene/runtime.h"

namespace sc {

void InstallEngineServices(World&, const std::string&) {}

void OnSceneLoaded(World&) {}

void RegisterEngineTypes(Registry&) {}

}  // namespace sc
