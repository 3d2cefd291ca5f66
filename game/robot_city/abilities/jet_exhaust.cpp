/*
 * Scales the flame from a smoothed copy of the jet's throttle. A disabled controller hides the
 * flame and resets the burn, so the next flight starts at cruise length.
 */
#include "game/robot_city/abilities/jet_exhaust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "game/robot_city/abilities/jet_custom_control.h"

namespace sc::game {

namespace {
constexpr float kFlickerRate = 37;  // radians per second
}  // namespace

void JetExhaust::LateUpdate() {
  if (!flame) return;
  const bool flying = jet && jet->IsActiveAndEnabled();
  if (flame->ActiveSelf() != flying) flame->SetActive(flying);
  if (!flying) {
    burn_ = 0;
    return;
  }
  const float dt = GetWorld().Time().DeltaTime();
  if (dt <= 0) return;
  const float wanted = std::clamp(jet->Throttle(), 0.0f, 1.0f);
  burn_ += (wanted - burn_) * std::min(1.0f, response * dt);
  const float wave = std::sin(static_cast<float>(GetWorld().Time().FrameTime()) * kFlickerRate);
  // At burn 0.5 the length is 0.6 + 1.6 * 0.5 = 1.4, and the flicker swings it between about 1.29
  // and 1.51.
  const float length = (cruiseLength + (fullLength - cruiseLength) * burn_) * (1 + flicker * wave);
  const float width = 0.85f + 0.25f * burn_;
  flame->SetLocalScale({width, width, length});
}

}  // namespace sc::game
