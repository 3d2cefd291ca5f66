// The game's declared statics as a fresh run finds them, for the game's test fixtures to
// call before and after each test: every static any subsystem declares, so a new one needs
// no line here.
#pragma once

#include "engine/core/type_info.h"
#include "game/register.h"

namespace sc::game::testing {

inline void ResetGameStatics() {
  static const sc::Registry registry = [] {
    sc::Registry r;
    RegisterGameTypes(r);
    return r;
  }();
  registry.ResetStatics();
}

}  // namespace sc::game::testing
