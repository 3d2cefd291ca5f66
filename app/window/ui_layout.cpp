/*
 * Turns the world's canvases into one flat list of elements with their screen rectangles. Collect
 * gathers and sorts the root canvases, then Walk descends each one depth first, handing down the
 * parent's rectangle and the canvas-to-screen mapping, so a parent comes before its children in
 * the list. The canvas vector is a member only to keep its storage between calls.
 */
#include "app/window/ui_layout.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace sc::app {
namespace {

bool HasCanvasAbove(const SceneObject& o) {
  for (const SceneObject* p = o.Parent(); p; p = p->Parent()) {
    if (p->GetComponent<Canvas>()) return true;
  }
  return false;
}

template <class T>
bool LiveControl(const SceneObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->IsActiveAndEnabled() && c->IsInteractable();
}

}  // namespace

void UiLayout::CollectCanvases(const World& world) {
  canvases_.clear();
  world.ForEachObject(
      [&](SceneObject& o) {
        Canvas* c = o.GetComponent<Canvas>();
        if (!c || !c->IsActiveAndEnabled()) return;
        // A canvas below another is no root of its own: Walk reaches its object as a child of the
        // outer one, and adding it here could list its elements twice.
        if (c->renderMode == CanvasRenderMode::WorldSpace || HasCanvasAbove(o)) return;
        canvases_.push_back(c);
      },
      false);
  // The sort is stable so that canvases with equal sortingOrder keep the order in which the world
  // visited them.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
}

void UiLayout::Collect(const World& world, Vec2 screen, std::vector<UiElement>& out) {
  out.clear();
  CollectCanvases(world);
  for (const Canvas* c : canvases_) {
    float scale = c->ScaleFactor(screen);
    if (scale <= 0) continue;
    // Canvas y grows upwards and screen y downwards: at scale 2 on a screen 600 high, canvas y 100
    // lands at 600 - 200 = 400.
    CanvasToScreen map{scale, 0, -scale, screen.y};
    Walk(c->Object(), UiRect{{0, 0}, c->CanvasSize(screen)}, map, out);
  }
}

void UiLayout::Walk(SceneObject& o, const UiRect& parentRect, const CanvasToScreen& map,
                    std::vector<UiElement>& out) const {
  if (!o.ActiveInHierarchy()) return;
  const RectTransform* rt = o.GetComponent<RectTransform>();
  UiRect rect = rt ? rt->RectIn(parentRect) : parentRect;
  CanvasToScreen mine = map;
  Vec3 s = o.LocalScale();
  if (s.x == 0 || s.y == 0) return;  // squashed flat: nothing of it shows
  // Children receive this mapping too, so nested scales multiply.
  if (rt && (s.x != 1 || s.y != 1)) mine = map.ScaledAbout(rt->PivotIn(parentRect), {s.x, s.y});
  UiElement e;
  e.object = &o;
  e.rect = rect;
  // The vertical flip swaps the corners, so min and max are sorted out again below.
  ImVec2 a = mine.Map(rect.min), b = mine.Map(rect.Max());
  e.min = ImVec2(std::min(a.x, b.x), std::min(a.y, b.y));
  e.max = ImVec2(std::max(a.x, b.x), std::max(a.y, b.y));
  e.alpha = EffectiveAlpha(o);
  e.pixelsPerUnit = mine.PixelsPerUnit();
  // A transparent element is skipped but its children are still walked, each with an alpha of its
  // own.
  if (e.alpha > 0) out.push_back(e);
  for (SceneObject* child : o.Children()) Walk(*child, rect, mine, out);
}

bool IsInteractableElement(const SceneObject& o) {
  if (!GroupsAllowRaycasts(o) || !GroupsAllowInteraction(o)) return false;
  if (LiveControl<Button>(o) || LiveControl<Toggle>(o) || LiveControl<Slider>(o) ||
      LiveControl<InputField>(o)) {
    return true;
  }
  const PointerEvents* hold = o.GetComponent<PointerEvents>();
  return hold && hold->IsActiveAndEnabled() && hold->AcceptsPress();
}

}  // namespace sc::app
