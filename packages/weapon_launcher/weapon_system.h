// The weapon package's global switch: while shooting is off, no launcher fires. One per
// World (a service added on first use), on by default, so every new World starts with it on.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

// A camera shake asked for by an explosion or a heavy landing: its strength (metres of sway
// per axis), where it happened, and how many were asked for in this World.
struct CameraShakeRequest {
  Vec3 strength;
  Vec3 position;
  int count = 0;
};

class WeaponSystemService : public EngineService {
 public:
  bool shootingEnabled = true;
  CameraShakeRequest lastShake;
};

bool IsShootingEnabled(World& world);
void SetShootingEnabled(World& world, bool enabled);
// Shakes the view: recorded here for the camera (and tests) to read.
void ShakeCamera(World& world, Vec3 strength, Vec3 position);
const CameraShakeRequest& LastCameraShake(World& world);

}  // namespace sc::pkg
