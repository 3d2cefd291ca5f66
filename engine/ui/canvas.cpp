#include "engine/ui/canvas.h"

#include <cmath>

namespace sc {

float Canvas::ScaleFactor(Vec2 screenSize) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
  float byWidth = screenSize.x / referenceResolution.x;
  float byHeight = screenSize.y / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::fmin(byWidth, byHeight);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::fmax(byWidth, byHeight);
  // Blend in log space so that a screen twice as wide and half as tall scales by 1.
  float logWidth = std::log2(screenSize.x / referenceResolution.x);
  float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::CanvasSize(Vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }

namespace {

// Visits the enabled groups from the object upward until one ignores its parents; stops
// early when the visitor returns false.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->IsEnabled()) continue;
    if (!visit(*g) || g->ignoreParentGroups) return;
  }
}

}  // namespace

float EffectiveAlpha(const SceneObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool GroupsAllowRaycasts(const SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

}  // namespace sc
