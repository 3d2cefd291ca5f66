// The part of a Filled image that shows, as geometry in canvas space (units, +y up).
// Horizontal and vertical fills are a smaller rectangle; radial fills are a fan around a
// pivot (the centre for Radial360, the middle of the origin's edge for Radial180, the
// origin's corner for Radial90), clipped to the image's rectangle. Origins follow
// engine/ui/image.h.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace sc::app {

// Horizontal or Vertical: the visible rectangle.
UiRect LinearFillRect(const UiRect& rect, FillMethod method, int origin, float amount);

// Radial methods: out[0] is the pivot, out[1..] the boundary points in sweep order; the
// visible area is the fan of triangles (out[0], out[i], out[i+1]). Empty when nothing shows.
void RadialFillFan(const UiRect& rect, FillMethod method, int origin, bool clockwise, float amount,
                   std::vector<Vec2>& out);

}  // namespace sc::app
