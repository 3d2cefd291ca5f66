// A play script's "#!" lines: the runner options the script needs (--scene, --seed, --fps).
// Options given on the command line win over the script's.
#pragma once

#include <string>
#include <vector>

#include "app/headless/script.h"
#include "app/options.h"

namespace sc::app {

// Fills in `options` from the lines; false with "FILE:LINE: message" for an unknown option,
// a stray word or a bad value.
bool ApplyScriptOptions(const std::vector<ScriptOptionLine>& lines, const std::string& file,
                        Options& options, std::string& error);

}  // namespace sc::app
