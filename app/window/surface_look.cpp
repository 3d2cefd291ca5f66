#include "app/window/surface_look.h"

#include <array>

#include "app/window/name_color.h"

namespace sc::app {
namespace {

constexpr std::uint32_t Fnv(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char ch : s) {
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  return h;
}

struct Entry {
  std::uint32_t hash;
  SurfaceLook look;
};

constexpr Entry Make(std::string_view name, Surface s, Color c) { return {Fnv(name), {s, c}}; }

// Colours are chosen to sit together under the warm sun: sandstone and glass towers, dark
// asphalt, pale paving, green crowns. Hashes are worked out at compile time.
constexpr std::array kTable = {
    Make("concrete", Surface::Facade, {0.86f, 0.80f, 0.70f, 1}),
    Make("glass", Surface::Glass, {0.62f, 0.74f, 0.86f, 1}),
    Make("asphalt", Surface::Plain, {0.27f, 0.28f, 0.30f, 1}),
    Make("grass", Surface::Plain, {0.40f, 0.58f, 0.30f, 1}),
    Make("road_line", Surface::Dashed, {0.96f, 0.94f, 0.84f, 1}),
    Make("pavement", Surface::Paving, {0.66f, 0.65f, 0.62f, 1}),
    Make("city_wall", Surface::Plain, {0.62f, 0.60f, 0.58f, 1}),
    Make("lamp", Surface::Glow, {1.0f, 0.92f, 0.70f, 1}),
    Make("lamp_post", Surface::Plain, {0.22f, 0.24f, 0.27f, 1}),
    Make("bark", Surface::Plain, {0.42f, 0.30f, 0.20f, 1}),
    Make("leaves", Surface::Plain, {0.30f, 0.56f, 0.26f, 1}),
    Make("tyre", Surface::Plain, {0.07f, 0.07f, 0.08f, 1}),
    Make("car_glass", Surface::Plain, {0.12f, 0.17f, 0.24f, 1}),
    Make("headlight", Surface::Glow, {1.0f, 0.98f, 0.88f, 1}),
    Make("taillight", Surface::Glow, {0.95f, 0.12f, 0.10f, 1}),
    Make("robot_joint", Surface::Plain, {0.30f, 0.32f, 0.36f, 1}),
    Make("robot_trim", Surface::Plain, {0.55f, 0.57f, 0.60f, 1}),
    Make("nitro_flame", Surface::Glow, {0.35f, 0.75f, 1.0f, 1}),
    Make("robot_eye", Surface::Glow, {0.35f, 0.90f, 1.0f, 1}),
};

}  // namespace

SurfaceLook LookForMaterial(std::string_view name) {
  const std::uint32_t h = Fnv(name);
  for (const Entry& e : kTable) {
    if (e.hash == h) return e.look;
  }
  return {Surface::Plain, ColorForName(name)};
}

}  // namespace sc::app
