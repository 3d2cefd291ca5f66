#include "app/window/particle_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace sc::app {
namespace {

constexpr float kPuffSize = 0.5f;       // metres
constexpr float kShortestLife = 0.05f;  // seconds: a zero lifetime still shows a flash

// 0..1 from a particle index and a channel; a fixed scramble, not a random source.
float Unit(std::uint32_t i, std::uint32_t channel) {
  std::uint32_t h = i * 747796405u + channel * 2891336453u + 1u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Mostly outwards and upwards, as sparks, flames and smoke go.
Vec3 Direction(std::uint32_t i) {
  const float yaw = Unit(i, 1) * 6.2831853f;
  const float up = 0.25f + 0.75f * Unit(i, 2);
  const float flat = std::sqrt(std::max(0.0f, 1 - up * up));
  return {flat * std::cos(yaw), up, flat * std::sin(yaw)};
}

}  // namespace

void AddParticles(const ParticleSystem& system, DrawList& out) {
  const int count = std::min(system.ParticleCount(), kMaxDrawnParticles);
  if (count <= 0) return;
  const SceneObject& o = system.Object();
  const Vec3 origin = o.Position();
  const Quat q = o.Rotation();
  const float life = std::max(system.startLifetime, kShortestLife);
  const float time = system.Time();
  const Color start = system.startColor;
  const Color end = system.fadeToEndColor ? system.endColor : start;
  // Big particles are puffs (smoke, flame, blast), small ones sparks.
  const ShapeKind shape =
      std::max(system.startSize, system.endSize) >= kPuffSize ? ShapeKind::Sphere : ShapeKind::Cube;
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::uint32_t>(i);
    // Ages spread evenly over a lifetime: a steady stream rather than pulses.
    const float age = std::fmod(time + life * static_cast<float>(i) / static_cast<float>(count),
                                life);
    const float k = age / life;
    const float speed = system.startSpeed * (0.35f + 0.65f * Unit(index, 3));
    const Vec3 p = origin + (q * Direction(index)) * (speed * age);
    const float size = system.startSize + (system.endSize - system.startSize) * k;
    const Color color{start.r + (end.r - start.r) * k, start.g + (end.g - start.g) * k,
                      start.b + (end.b - start.b) * k, 1};
    out.AddShape(shape, p, q, {size, size, size}, color);
    out.items.back().surface = Surface::Glow;
    out.items.back().castShadow = false;
  }
}

}  // namespace sc::app
