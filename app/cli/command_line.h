// The command line of `steelcity`: subcommands, typed and range-checked options, help at every
// level. The window, the headless runner and the tools all read their options from here.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"

namespace sc::app {

// Reads `args` (without the program name). Returns nullopt when `options` is ready to run;
// otherwise the status to exit with: 0 after printing help on `out`, 2 after printing the
// refusal on `err`. No subcommand (or a first argument that is an option) means `play`.
std::optional<int> ParseCommandLine(std::vector<std::string> args, Options& options,
                                    std::ostream& out, std::ostream& err);

}  // namespace sc::app
