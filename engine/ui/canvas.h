// Canvases (the roots of UI trees) and canvas groups (alpha and interaction for a subtree).
//
// Canvas space: units of the canvas's reference resolution, origin at the bottom-left
// corner, +y up. The front end scales a canvas to the screen with ScaleFactor.
#pragma once

#include "engine/core/core.h"
#include "engine/render/unit_float.h"

namespace sc {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
// How a canvas follows a screen of another shape than its reference resolution:
// MatchWidthOrHeight blends the two by matchWidthOrHeight; Expand scales so the whole
// reference area fits (the canvas grows in the longer direction: a layout made once for
// the reference holds on every shape); Shrink scales so the reference area covers it.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

}  // namespace sc

SC_ENUM_NAMES(sc::CanvasRenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
SC_ENUM_NAMES(sc::ScreenMatchMode, "MatchWidthOrHeight", "Expand", "Shrink");

namespace sc {

class Canvas : public Component {
  SC_COMPONENT(Canvas, Component)
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  // Higher orders draw on top.
  int sortingOrder = 0;
  // The layout size in canvas units, > 0 in both axes.
  Vec2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // With MatchWidthOrHeight: 0 = match the width, 1 = match the height.
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas unit for a screen of that pixel size.
  float ScaleFactor(Vec2 screenSize) const;
  // The canvas's size in canvas units on that screen.
  Vec2 CanvasSize(Vec2 screenSize) const;

  static void Describe(TypeBuilder<Canvas>& t) {
    SC_FIELD(t, renderMode);
    SC_FIELD(t, sortingOrder);
    SC_FIELD(t, referenceResolution);
    SC_FIELD(t, screenMatchMode);
    SC_FIELD(t, matchWidthOrHeight).Hint("range 0 1");
  }
};

class CanvasGroup : public Component {
  SC_COMPONENT(CanvasGroup, Component)
 public:
  // Multiplies the alpha of everything below, 0..1.
  UnitFloat alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the walk up: groups above this one have no say below it.
  bool ignoreParentGroups = false;

  static void Describe(TypeBuilder<CanvasGroup>& t) {
    SC_FIELD(t, alpha).Hint("range 0 1");
    SC_FIELD(t, interactable);
    SC_FIELD(t, blocksRaycasts);
    SC_FIELD(t, ignoreParentGroups);
  }
};

// The product of the alphas of the enabled canvas groups on the object and above it.
float EffectiveAlpha(const SceneObject& object);
// False when an enabled canvas group on the object or above it turns interaction off.
bool GroupsAllowInteraction(const SceneObject& object);
// False when an enabled canvas group on the object or above it lets taps pass through
// (blocksRaycasts off).
bool GroupsAllowRaycasts(const SceneObject& object);

}  // namespace sc
