/*
 * Walks the scene's canvases each frame and draws their object trees, running the controls as it
 * goes. Draw collects and sorts the root canvases, and DrawTree carries a parent rectangle and a
 * canvas-to-screen map down the hierarchy. DrawElement paints an object and then offers it to its
 * controls, so input is handled in the same pass as drawing. Draw needs the window opened by
 * BeginGameLayer to be current, and EndGameLayer must follow.
 */
#include "app/window/ui_canvas.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace sc::app {
namespace {

// Used to leave out nested canvases, whose objects are reached through the tree of the outer
// canvas. An ancestor's Canvas counts even when it is disabled.
bool HasCanvasAbove(const SceneObject& o) {
  for (const SceneObject* p = o.Parent(); p; p = p->Parent()) {
    if (p->GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

UiCanvasLayer::UiCanvasLayer(Runtime& runtime, InputSink& sink, const UiFonts& fonts)
    : rt_(runtime), graphics_(fonts), controls_(sink), hold_(sink) {}

void UiCanvasLayer::CollectCanvases() {
  canvases_.clear();
  rt_.GetWorld().ForEachObject(
      [&](SceneObject& o) {
        Canvas* c = o.GetComponent<Canvas>();
        if (!c || !c->IsActiveAndEnabled()) return;
        if (c->renderMode == CanvasRenderMode::WorldSpace || HasCanvasAbove(o)) return;
        canvases_.push_back(c);
      },
      false);
  // The sort is stable, so canvases with equal sortingOrder keep the order of the world walk from
  // frame to frame.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
}

void UiCanvasLayer::Draw(Vec2 screen) {
  pointerOverUi_ = false;
  CollectCanvases();
  draw_ = ImGui::GetWindowDrawList();
  // The Offer calls made while drawing must fall between BeginFrame and EndFrame.
  hold_.BeginFrame();
  for (const Canvas* c : canvases_) DrawCanvas(*c, screen);
  hold_.EndFrame(ImGui::IsMouseDown(ImGuiMouseButton_Left));
}

void BeginGameLayer(Vec2 screen) {
  // NoBringToFrontOnFocus keeps a click on the game from raising this full-screen window over the
  // tool windows.
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                 ImGuiWindowFlags_NoBringToFrontOnFocus |
                                 ImGuiWindowFlags_NoFocusOnAppearing;
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(screen.x, screen.y), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##game-ui", nullptr, flags);
}

void EndGameLayer() {
  ImGui::End();
  // Matches the two PushStyleVar calls in BeginGameLayer; the counts must change together.
  ImGui::PopStyleVar(2);
}

void UiCanvasLayer::DrawCanvas(const Canvas& canvas, Vec2 screen) {
  float scale = canvas.ScaleFactor(screen);
  if (scale <= 0) return;
  Vec2 size = canvas.CanvasSize(screen);
  // Canvas y = 0 lands on the bottom edge. At scale 1.5 on a screen 1080 pixels high, y = 720 maps
  // to -1080 + 1080 = 0, the top.
  CanvasToScreen map{scale, 0, -scale, screen.y};
  UiRect whole{{0, 0}, size};
  DrawTree(canvas.Object(), whole, map);
}

void UiCanvasLayer::DrawTree(SceneObject& o, const UiRect& parentRect, const CanvasToScreen& map) {
  if (!o.ActiveInHierarchy()) return;
  const RectTransform* rt = o.GetComponent<RectTransform>();
  UiRect rect = rt ? rt->RectIn(parentRect) : parentRect;
  CanvasToScreen mine = map;
  Vec3 s = o.LocalScale();
  // The element's own scale goes into the map and not into rect, so children are laid out in
  // unscaled units and still inherit the scaling.
  if (rt && (s.x != 1 || s.y != 1)) mine = map.ScaledAbout(rt->PivotIn(parentRect), {s.x, s.y});
  if (s.x == 0 || s.y == 0) return;  // squashed flat: nothing of it shows
  UiElement e;
  e.object = &o;
  e.rect = rect;
  ImVec2 a = mine.Map(rect.min), b = mine.Map(rect.Max());
  // The map flips y, and a negative scale can flip either axis, so the corners are sorted again.
  e.min = ImVec2(std::min(a.x, b.x), std::min(a.y, b.y));
  e.max = ImVec2(std::max(a.x, b.x), std::max(a.y, b.y));
  e.alpha = EffectiveAlpha(o);
  e.pixelsPerUnit = mine.PixelsPerUnit();
  // An element without a RectTransform fills its parent's rectangle.
  if (e.alpha > 0) DrawElement(o, e);
  // Children are visited even if this element's alpha is 0; each gets its own EffectiveAlpha.
  for (SceneObject* child : o.Children()) DrawTree(*child, rect, mine);
}

void UiCanvasLayer::DrawElement(SceneObject& o, const UiElement& e) {
  bool raycasts = GroupsAllowRaycasts(o);
  if (auto* image = o.GetComponent<Image>(); image && image->IsVisible()) {
    graphics_.DrawImage(*draw_, *image, e);
    if (raycasts && image->raycastTarget && e.Hovered()) pointerOverUi_ = true;
  }
  if (auto* text = o.GetComponent<Text>(); text && text->IsVisible()) {
    graphics_.DrawText(*draw_, *text, e);
  }
  // With raycasts blocked by a group, the image and text above are still drawn, but the controls
  // below are neither drawn nor run.
  if (!raycasts) return;
  bool took = false;
  bool pressed = false;
  auto* hold = o.GetComponent<PointerEvents>();
  if (hold && !hold->IsActiveAndEnabled()) hold = nullptr;
  if (auto* b = o.GetComponent<Button>(); b && b->IsActiveAndEnabled()) {
    // The |= operator does not short-circuit, so a control is drawn and run even when an earlier
    // one took the mouse.
    took |= controls_.DoButton(*draw_, *b, e);
    pressed = controls_.ButtonPressed();
  } else if (hold) {
    took |= controls_.DoHoldArea(*hold, e, pressed);
  }
  // Offered whether or not it was pressed this frame. The press comes from the Button's item if
  // there is one, otherwise from the hold area.
  if (hold) hold_.Offer(*hold, pressed);
  if (auto* t = o.GetComponent<Toggle>(); t && t->IsActiveAndEnabled()) {
    took |= controls_.DoToggle(*draw_, *t, e);
  }
  if (auto* s = o.GetComponent<Slider>(); s && s->IsActiveAndEnabled()) {
    took |= controls_.DoSlider(*draw_, *s, e);
  }
  if (auto* f = o.GetComponent<InputField>(); f && f->IsActiveAndEnabled()) {
    took |= controls_.DoInputField(*draw_, graphics_, *f, e);
  }
  if (took) pointerOverUi_ = true;
}

}  // namespace sc::app
