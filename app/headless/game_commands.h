// Every command the play scripts have beyond the runner's own: platform stand-ins (ads,
// network, memory, analytics events) and packages (the daily-rewards clock). The headless
// runner and the window's script driver both add them through this one call.
#pragma once

#include "app/headless/package_commands.h"
#include "app/headless/platform_commands.h"

namespace sc::app {

inline void AddGameCommands(ScriptRunner& runner, Runtime& runtime) {
  AddPlatformCommands(runner, runtime);
  AddPackageCommands(runner, runtime);
}

}  // namespace sc::app
