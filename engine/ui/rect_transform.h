// The layout rectangle of a UI element, in the canvas space of canvas.h (canvas units,
// origin bottom-left, +y up).
//
// The element's anchors are fractions of its parent's rectangle (anchorMin = anchorMax puts
// the element at a point; different values stretch it with the parent). sizeDelta is the
// element's size minus the anchors' span; anchoredPosition places the pivot (a fraction of
// the element's own rectangle) relative to the anchors' reference point. The element's
// rotation about the screen axis (local Euler z, degrees) and its scale come from its
// object's local transform and apply about the pivot; the object's local position is not
// used for layout.
#pragma once

#include "engine/core/core.h"

namespace sc {

struct UiRect {
  Vec2 min;
  Vec2 size;
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool operator==(const UiRect&) const = default;
};

class RectTransform : public Component {
  SC_COMPONENT(RectTransform, Component)
 public:
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  void SetAnchoredPosition(Vec2 p) { anchoredPosition = p; }
  void SetSizeDelta(Vec2 s) { sizeDelta = s; }
  // The element's rectangle inside a parent rectangle (unrotated, unscaled).
  UiRect RectIn(const UiRect& parent) const;
  // The pivot's position inside a parent rectangle.
  Vec2 PivotIn(const UiRect& parent) const;

  static void Describe(TypeBuilder<RectTransform>& t) {
    SC_FIELD(t, anchoredPosition);
    SC_FIELD(t, sizeDelta);
    SC_FIELD(t, anchorMin);
    SC_FIELD(t, anchorMax);
    SC_FIELD(t, pivot);
    SC_OP(t, SetAnchoredPosition);
    SC_OP(t, SetSizeDelta);
  }
};

// The element's rectangle in its canvas's space: parents with a RectTransform are laid out
// first; the nearest object above without one (normally the canvas) spans the whole
// canvas of size `canvasSize`. Rotation and scale are not applied.
UiRect ResolveRect(const RectTransform& element, Vec2 canvasSize);

}  // namespace sc
