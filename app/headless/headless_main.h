// `steelcity run --headless`: the game without a window, driven by frames or a play script.
#pragma once

#include "app/options.h"

namespace sc::app {

int RunHeadless(const Options& options, const char* argv0);

}  // namespace sc::app
