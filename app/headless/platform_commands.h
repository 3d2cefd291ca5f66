// Play-script commands that drive the platform stand-ins: ads, network, memory, and the
// analytics events sent so far.
#pragma once

#include "app/headless/script_runner.h"

namespace sc::app {

// Adds `ads ...`, `net ...`, `memory MB` and the `print events N` form.
void AddPlatformCommands(ScriptRunner& runner, Runtime& runtime);

}  // namespace sc::app
