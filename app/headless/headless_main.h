// `steelcity run --headless`: the game without a window, driven by frames or a play script.
#pragma once

#include "app/session.h"

namespace sc::app {

// Runs a prepared session; returns the exit status (0, 1 an expectation failed, 2 a script
// or scene error).
int RunHeadless(const Session& session, const char* argv0);

}  // namespace sc::app
