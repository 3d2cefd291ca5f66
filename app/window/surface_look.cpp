/*
 * Turns a material name into a surface kind and a base colour. The table is built at compile time
 * and holds only the hash of each name, so a lookup hashes the name it is given with the same
 * function and compares integers, never text. The first row with an equal hash supplies the look,
 * and a name without a row falls through to a plain surface in a colour derived from the name.
 * Nothing here changes at run time, so calls share no mutable state and may come in any order.
 */
#include "app/window/surface_look.h"

#include <array>

#include "app/window/name_color.h"

namespace sc::app {
namespace {

// The 32-bit FNV-1a hash: for each byte, xor first and then multiply. It is constexpr so that the
// table's rows can be constants, and the lookup calls it too, so a change here alters both sides
// together and they still match. Every byte counts, which makes names case-sensitive and gives
// "lamp" and "lamp_post" unrelated rows.
constexpr std::uint32_t Fnv(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char ch : s) {
    // The cast keeps a byte of 0x80 or above in the range 128 to 255. Where char is signed, a
    // plain conversion would extend the sign and flip the upper 24 bits as well, so the hash of a
    // non-ASCII name would depend on the platform.
    h ^= static_cast<unsigned char>(ch);
    // Unsigned overflow wraps modulo 2^32, which the hash relies on. For the one-letter name "a",
    // 0x811C9DC5 xor 0x61 is 0x811C9DA4, and the product wraps to 0xE40C292C.
    h *= 16777619u;
  }
  return h;
}

// One row of the table. The name itself is not kept, so a row cannot be traced back to its text at
// run time. Make fills the members by position, so their order here must match its braces.
struct Entry {
  std::uint32_t hash;
  SurfaceLook look;
};

// Builds a row from readable text, so that no hash is ever written by hand. A new material needs
// just one more Make line, because the array's length is deduced from its rows. The colour is red,
// green, blue and alpha; rows left at 1, 1, 1, 1 are the ones whose colour comes from a tint
// elsewhere.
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
    // The robots' own paints, one per robot of the selection, shared by its car form.
    Make("robot_steel", Surface::Plain, {0.62f, 0.66f, 0.70f, 1}),
    Make("robot_iron", Surface::Plain, {0.45f, 0.52f, 0.60f, 1}),
    Make("robot_bolt", Surface::Plain, {0.90f, 0.76f, 0.23f, 1}),
    Make("robot_titan", Surface::Plain, {0.37f, 0.49f, 0.31f, 1}),
    Make("robot_neon", Surface::Plain, {0.20f, 0.84f, 0.77f, 1}),
    Make("robot_storm", Surface::Plain, {0.30f, 0.44f, 0.88f, 1}),
    Make("robot_blaze", Surface::Plain, {0.88f, 0.33f, 0.18f, 1}),
    Make("robot_shadow", Surface::Plain, {0.23f, 0.23f, 0.28f, 1}),
    Make("robot_gt", Surface::Plain, {0.84f, 0.15f, 0.24f, 1}),
    Make("rim", Surface::Plain, {0.72f, 0.74f, 0.78f, 1}),
    Make("robot_visor", Surface::Plain, {0.20f, 0.22f, 0.26f, 1}),
    Make("robot_gun", Surface::Plain, {0.23f, 0.25f, 0.27f, 1}),
    // Enemies read at a glance: dark red armour with a burning yellow visor.
    Make("enemy_robot", Surface::Plain, {0.62f, 0.12f, 0.10f, 1}),
    Make("enemy_joint", Surface::Plain, {0.16f, 0.14f, 0.14f, 1}),
    Make("enemy_visor", Surface::Glow, {1.0f, 0.80f, 0.10f, 1}),
    Make("enemy_animal", Surface::Plain, {1.0f, 0.95f, 0.90f, 1}),  // tinted per part
    Make("enemy_trim", Surface::Plain, {0.55f, 0.50f, 0.45f, 1}),
    Make("health_back", Surface::Plain, {0.12f, 0.12f, 0.12f, 1}),
    Make("health_fill", Surface::Glow, {0.20f, 0.85f, 0.30f, 1}),
    // Arena fighters: a dark suit under the team colour.
    Make("fighter_suit", Surface::Plain, {0.17f, 0.18f, 0.21f, 1}),
    Make("fighter_boot", Surface::Plain, {0.09f, 0.09f, 0.10f, 1}),
    Make("fighter_skin", Surface::Plain, {0.80f, 0.62f, 0.48f, 1}),
    Make("team_blue", Surface::Plain, {1, 1, 1, 1}),  // the scene's tint is the team colour
    Make("team_red", Surface::Plain, {1, 1, 1, 1}),
    Make("visor", Surface::Plain, {1, 1, 1, 1}),
    Make("team_paint", Surface::Plain, {1, 1, 1, 1}),  // tinted with the fighter's colour
    Make("fighter_vest", Surface::Plain, {0.25f, 0.27f, 0.20f, 1}),
    Make("fighter_goggles", Surface::Plain, {0.06f, 0.07f, 0.09f, 1}),
    Make("gun_metal", Surface::Plain, {0.16f, 0.17f, 0.19f, 1}),
    // The gang-city character and the outfits the menu offers.
    Make("gang_skin", Surface::Plain, {0.78f, 0.58f, 0.44f, 1}),
    Make("gang_hair", Surface::Plain, {0.12f, 0.09f, 0.07f, 1}),
    Make("shirt_street", Surface::Plain, {0.20f, 0.24f, 0.30f, 1}),
    Make("shirt_boss", Surface::Plain, {0.10f, 0.10f, 0.12f, 1}),
    Make("shirt_ice", Surface::Plain, {0.62f, 0.80f, 0.92f, 1}),
    Make("shirt_cherry", Surface::Plain, {0.70f, 0.10f, 0.16f, 1}),
    Make("tshirt_ash", Surface::Plain, {0.62f, 0.62f, 0.60f, 1}),
    Make("tshirt_street", Surface::Plain, {0.92f, 0.90f, 0.86f, 1}),
    Make("tshirt_boss", Surface::Plain, {0.85f, 0.68f, 0.20f, 1}),
    Make("tshirt_club", Surface::Plain, {0.78f, 0.26f, 0.62f, 1}),
    Make("pants_royal", Surface::Plain, {0.16f, 0.22f, 0.52f, 1}),
    Make("pants_lime", Surface::Plain, {0.50f, 0.70f, 0.22f, 1}),
    Make("pants_neon", Surface::Plain, {0.18f, 0.78f, 0.72f, 1}),
    Make("pants_boss", Surface::Plain, {0.22f, 0.20f, 0.18f, 1}),
    Make("shoes_royal", Surface::Plain, {0.10f, 0.14f, 0.36f, 1}),
    Make("shoes_biker", Surface::Plain, {0.08f, 0.07f, 0.07f, 1}),
    Make("shoes_neon", Surface::Plain, {0.95f, 0.86f, 0.20f, 1}),
    Make("shoes_rust", Surface::Plain, {0.55f, 0.28f, 0.14f, 1}),
    // Effects glow and cast no shadow.
    Make("fire", Surface::Glow, {1.0f, 0.45f, 0.08f, 1}),
    Make("explosion", Surface::Glow, {1.0f, 0.62f, 0.18f, 1}),
    Make("smoke", Surface::Plain, {0.25f, 0.25f, 0.27f, 1}),
    Make("muzzle_flash", Surface::Glow, {1.0f, 0.90f, 0.45f, 1}),
    Make("laser", Surface::Glow, {1.0f, 0.15f, 0.20f, 1}),
    Make("hostile_car", Surface::Plain, {0.20f, 0.20f, 0.36f, 1}),
    Make("hostile_car_scorched", Surface::Plain, {0.20f, 0.16f, 0.14f, 1}),
    Make("hostile_car_wreck", Surface::Plain, {0.10f, 0.09f, 0.09f, 1}),
    Make("traffic_car", Surface::Plain, {0.85f, 0.85f, 0.82f, 1}),
    Make("enemy_car", Surface::Plain, {1, 1, 1, 1}),  // its parts are tinted
    Make("car_paint", Surface::Plain, {1, 1, 1, 1}),
    // The gang city's bike, tank and helicopter and the robot's jet: paints the scene tints,
    // bare metal, rubber, and the jet's burning exhaust.
    Make("army_paint", Surface::Plain, {1, 1, 1, 1}),
    Make("steel", Surface::Plain, {1, 1, 1, 1}),
    Make("leather", Surface::Plain, {1, 1, 1, 1}),
    Make("track", Surface::Plain, {0.11f, 0.11f, 0.10f, 1}),
    Make("track_wheel", Surface::Plain, {0.26f, 0.28f, 0.24f, 1}),
    Make("engine_block", Surface::Plain, {0.17f, 0.18f, 0.19f, 1}),
    Make("rotor", Surface::Plain, {0.14f, 0.15f, 0.16f, 1}),
    Make("jet_body", Surface::Plain, {1, 1, 1, 1}),
    Make("jet_canopy", Surface::Plain, {0.22f, 0.36f, 0.50f, 1}),
    Make("afterburner", Surface::Glow, {1.0f, 0.55f, 0.15f, 1}),
    Make("afterburner_core", Surface::Glow, {0.75f, 0.88f, 1.0f, 1}),
    Make("wreck", Surface::Plain, {0.13f, 0.12f, 0.12f, 1}),
    Make("coin", Surface::Glow, {1.0f, 0.80f, 0.15f, 1}),
    Make("diamond", Surface::Glow, {0.45f, 0.85f, 1.0f, 1}),
    Make("cash", Surface::Plain, {0.35f, 0.70f, 0.35f, 1}),
    Make("checkpoint", Surface::Glow, {0.30f, 0.95f, 0.55f, 1}),
    Make("pickup_zone", Surface::Plain, {0.30f, 0.62f, 0.85f, 1}),
    Make("pickup_zone_video", Surface::Plain, {0.92f, 0.64f, 0.22f, 1}),
    Make("gps_route", Surface::Glow, {0.25f, 0.70f, 1.0f, 1}),
};

}  // namespace

// Returns a copy, so the caller holds no reference into the table. For "glass" it gives
// Surface::Glass with the colour 0.62, 0.74, 0.86, 1.
SurfaceLook LookForMaterial(std::string_view name) {
  const std::uint32_t h = Fnv(name);
  // A linear scan in table order. The rows are not sorted by hash, so they can be grouped by
  // theme, and a name without a row costs a pass over the whole table.
  for (const Entry& e : kTable) {
    // Equal hashes are taken as equal names. If two rows shared a hash, the earlier one would
    // answer for both, so a new name must hash differently from the existing rows.
    if (e.hash == h) return e.look;
  }
  // The fallback works from the name rather than from h, so the colour is ColorForName's own
  // choice, while the surface is Plain whatever the name.
  return {Surface::Plain, ColorForName(name)};
}

}  // namespace sc::app
