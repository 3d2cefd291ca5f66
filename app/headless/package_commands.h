// Play-script commands that drive or read the package stand-ins: the wall clock of the daily
// rewards, the floating combat numbers.
#pragma once

#include "app/headless/script_runner.h"

namespace sc::app {

// Installs the wall clock (read from the device once) and adds `clock advance HOURS`, which
// moves it by HOURS (a number, fractions and negative values allowed), and the print form
// `clock`, the hours it has been moved so far; and the print forms `numbers` (the texts of the
// floating numbers shown now, oldest first, space-separated) and `numbers count`.
void AddPackageCommands(ScriptRunner& runner, Runtime& runtime);

}  // namespace sc::app
