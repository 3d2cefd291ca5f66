// Icons drawn as shapes, for images whose sprite names one: "icon:coin" (a gold disc with
// its rim), "icon:diamond" (a cut gem), "icon:fuel" (a can with its spout) and
// "icon:nitro" (a lightning bolt). They fill the element's square, centred, in the
// image's tint. Other sprites are no icon.
#pragma once

#include <string_view>

#include <imgui.h>

namespace sc::app {

enum class IconShape { None, Coin, Diamond, Fuel, Nitro };

// Only names with the "icon:" prefix are compared further, so a plain sprite costs one
// character test.
IconShape IconFor(std::string_view sprite);

void DrawIcon(ImDrawList& draw, IconShape shape, ImVec2 min, ImVec2 max, ImU32 color);

}  // namespace sc::app
