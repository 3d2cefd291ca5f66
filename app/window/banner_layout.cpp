/*
 * Turns a banner's size and its place on the window into a rectangle in screen points. The origin
 * is the top left corner and y grows downwards.
 */
#include "app/window/banner_layout.h"

namespace sc::app {
namespace {

constexpr float kPointsPerDp = 1;

Vec2 Corner(BannerPosition p, Vec2 window, Vec2 size) {
  switch (p) {
    case BannerPosition::Top:
      return {(window.x - size.x) * 0.5f, 0};
    case BannerPosition::Bottom:
      return {(window.x - size.x) * 0.5f, window.y - size.y};
    case BannerPosition::TopLeft:
      return {0, 0};
    case BannerPosition::TopRight:
      return {window.x - size.x, 0};
    case BannerPosition::BottomLeft:
      return {0, window.y - size.y};
    case BannerPosition::BottomRight:
      return {window.x - size.x, window.y - size.y};
  }
  return {0, 0};
}

}  // namespace

// The size is converted first because the right, bottom and centred corners depend on it. A 320 ×
// 50 banner at Bottom in a 1280 × 720 window starts at (480, 670) and ends at (800, 720).
BannerRect PlaceBanner(BannerSize size, BannerPosition position, Vec2 window) {
  AdPixelSize dp = BannerPixelSize(size);
  Vec2 points{static_cast<float>(dp.width) * kPointsPerDp,
              static_cast<float>(dp.height) * kPointsPerDp};
  Vec2 at = Corner(position, window, points);
  return {at, {at.x + points.x, at.y + points.y}};
}

}  // namespace sc::app
