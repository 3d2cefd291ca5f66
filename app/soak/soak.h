// The monkey soak: every scene of the build list under random but legal input for a while,
// with the game's invariants checked every game second. A breach prints what broke, the seed
// and the last actions (as play-script lines) to repeat it.
#pragma once

#include <cstdint>
#include <string>

namespace sc::app {

struct SoakOptions {
  double seconds = 60;     // wall-clock seconds of soaking
  uint64_t seed = 1;       // the same seed gives the same actions on the same frames
  std::string dataDir;     // empty: a fresh temporary folder, removed afterwards
  std::string contentDir;  // the game's content folder
};

// 0 when every check held, 1 on a breach, 2 when the soak could not start. Prints a one-line
// summary (scenes visited, actions, peak RSS, growth after warm-up) to standard output.
int RunSoak(const SoakOptions& options);

}  // namespace sc::app
