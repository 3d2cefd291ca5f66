#include "app/soak/soak.h"

#include <iostream>

namespace sc::app {

int RunSoak(const SoakOptions&) {
  std::cerr << "soak is not available in this build\n";
  return 2;
}

}  // namespace sc::app
