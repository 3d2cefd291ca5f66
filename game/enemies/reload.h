// Reload: a button helper that starts the scene that is running again, by its name.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class Reload : public sc::Component {
  SC_COMPONENT(Reload, sc::Component)

 public:
  void ReloadScene();

  static void Describe(sc::TypeBuilder<Reload>& t) { SC_OP(t, ReloadScene); }
};

}  // namespace sc::game
