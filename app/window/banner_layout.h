// Where a banner ad sits on the window: its corner from the banner's position, its size in
// screen points from its size in density-independent pixels (one point each, as a 320 × 50
// banner covers that share of a phone). The overlay draws there; the layout check keeps the
// game's controls out from under it.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/ad_network.h"

namespace sc::app {

struct BannerRect {
  Vec2 min, max;
};

BannerRect PlaceBanner(BannerSize size, BannerPosition position, Vec2 window);

}  // namespace sc::app
