#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace sc {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

UiRect RectTransform::RectIn(const UiRect& parent) const {
  Vec2 anchorLo = parent.min + Mul(parent.size, anchorMin);
  Vec2 anchorHi = parent.min + Mul(parent.size, anchorMax);
  Vec2 size = (anchorHi - anchorLo) + sizeDelta;
  Vec2 pivotAt = PivotIn(parent);
  return {pivotAt - Mul(size, pivot), size};
}

Vec2 RectTransform::PivotIn(const UiRect& parent) const {
  Vec2 anchorLo = parent.min + Mul(parent.size, anchorMin);
  Vec2 anchorHi = parent.min + Mul(parent.size, anchorMax);
  // The reference point is where the pivot sits within the anchors' span.
  Vec2 reference = anchorLo + Mul(anchorHi - anchorLo, pivot);
  return reference + anchoredPosition;
}

UiRect ResolveRect(const RectTransform& element, Vec2 canvasSize) {
  const SceneObject* parent = element.Object().Parent();
  const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  // A canvas is the root of its layout even when it carries a RectTransform of its own.
  bool atCanvas = element.GetComponent<Canvas>() != nullptr;
  if (atCanvas) return {{0, 0}, canvasSize};
  UiRect outer = parentRect ? ResolveRect(*parentRect, canvasSize) : UiRect{{0, 0}, canvasSize};
  return element.RectIn(outer);
}

}  // namespace sc
