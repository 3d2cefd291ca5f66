// Particles as the player sees them. The engine keeps only a system's time and live count,
// so the view lays the particles out itself: each one flies out from the emitter along a
// fixed direction of its own, shrinking as it ages, in the system's start colour, glowing
// and casting no shadow. The layout depends only on the system's time, so a frame drawn
// twice looks the same.
#pragma once

#include "app/window/draw_list.h"

namespace sc {
class ParticleSystem;
}

namespace sc::app {

// At most this many are drawn per system; more would only thicken the same cloud.
inline constexpr int kMaxDrawnParticles = 40;

void AddParticles(const ParticleSystem& system, DrawList& out);

}  // namespace sc::app
