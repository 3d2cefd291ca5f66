// Stable colours for names, so a material or tag looks the same in every run: the name's
// hash picks a hue; saturation and value stay in a range that reads well under the light.
// Hues between violet and pink are never picked: a magenta surface reads as missing art.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace sc::app {

Color ColorForName(std::string_view name);

}  // namespace sc::app
