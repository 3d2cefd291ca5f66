// `steelcity soak`: the game under random input for a while.
#pragma once

#include <cstdint>
#include <string>

namespace sc::app {

struct SoakOptions {
  double seconds = 0;  // game seconds, finite and positive
  uint64_t seed = 0;
  std::string dataDir;     // empty: not given
  std::string contentDir;  // empty: found next to the program
};

// The exit status: 0 well, 2 a usage or I/O error.
int RunSoak(const SoakOptions& options);

}  // namespace sc::app
