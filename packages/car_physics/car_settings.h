// The car package's global settings as the game's options panel sets them: whether touch
// controls drive the cars, and which steering the touch controls use. One per World (a
// service added on first use), so tests and scene reloads start from the defaults of a new
// World.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

enum class MobileInputMode { Buttons, SteeringWheel, Tilt };

}  // namespace sc::pkg

SC_ENUM_NAMES(sc::pkg::MobileInputMode, "Buttons", "SteeringWheel", "Tilt");

namespace sc::pkg {

struct CarSettings {
  bool useMobileControls = true;
  MobileInputMode mobileInputMode = MobileInputMode::Buttons;
  // Tilt steering: "Tilt" axis values at or beyond this steer fully.
  float tiltFullSteer = 0.5f;
};

class CarSettingsService : public EngineService {
 public:
  CarSettings settings;
};

// The World's settings (adds the service when missing).
CarSettings& GetCarSettings(World& world);

}  // namespace sc::pkg
