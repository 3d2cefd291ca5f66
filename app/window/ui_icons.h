// Icons drawn as shapes, for images whose sprite names one: "icon:coin" (a gold disc with
// its rim), "icon:coins" (a stack of them), "icon:chest" (a treasure chest), "icon:diamond"
// (a faceted gem), "icon:fuel" (a jerry can), "icon:nitro" (a nitrous bottle with a flame),
// "icon:car" (a car from the side), "icon:arrow" (an arrow pointing right, at what it
// marks), "icon:star", "icon:trophy" (a cup on its stand) and "icon:avatar1" .. "icon:avatar5" (a
// robot's head, the player's portrait). They fill the element's square, centred, in the image's
// tint. Other sprites are no icon.
#pragma once

#include <string_view>

#include <imgui.h>

namespace sc::app {

enum class IconShape {
  None,
  Coin,
  Diamond,
  Fuel,
  Nitro,
  Coins,
  Chest,
  Car,
  Arrow,
  Avatar,
  Star,
  Trophy
};

// Only names with the "icon:" prefix are compared further, so a plain sprite costs one
// character test.
IconShape IconFor(std::string_view sprite);

void DrawIcon(ImDrawList& draw, IconShape shape, ImVec2 min, ImVec2 max, ImU32 color);

}  // namespace sc::app
