/*
 * Hashes a name and reads hue, saturation and value from separate bits of the hash, then converts
 * them to an opaque RGB colour. Equal names give equal colours with no table to keep.
 */
#include "app/window/name_color.h"

#include <cmath>
#include <cstdint>

namespace sc::app {
namespace {

constexpr float kHueSpan = 0.69f;

Color FromHsv(float h, float s, float v) {
  float c = v * s;
  float hp = h * 6;
  // The middle channel rises and falls between sectors: hue 0.25 gives hp 1.5, so x is half of c
  // and case 1 sets r = c / 2, g = c.
  float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp) % 6) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  float m = v - c;
  return {r + m, g + m, b + m, 1};
}

}  // namespace

Color ColorForName(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char ch : name) {
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  // 0 .. 0.69 of the wheel: red through yellow, green and blue to blue-violet, never magenta.
  float hue = static_cast<float>(h & 0xffff) / 65536.0f * kHueSpan;
  // Byte 0 gives 0.3 and byte 255 gives 0.6.
  float sat = 0.3f + 0.3f * static_cast<float>((h >> 16) & 0xff) / 255.0f;
  float val = 0.7f + 0.25f * static_cast<float>((h >> 24) & 0xff) / 255.0f;
  return FromHsv(hue, sat, val);
}

}  // namespace sc::app
