// The weapon package's global switch: while shooting is off, no launcher fires. One per
// World (a service added on first use), on by default, so every new World starts with it on.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

class WeaponSystemService : public EngineService {
 public:
  bool shootingEnabled = true;
};

bool IsShootingEnabled(World& world);
void SetShootingEnabled(World& world, bool enabled);

}  // namespace sc::pkg
