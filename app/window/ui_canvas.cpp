#include "app/window/ui_canvas.h"

#include <filesystem>

#include "engine/core/log.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace sc::app {
namespace {

bool StopsTaps(const SceneObject& o) {
  if (!GroupsAllowRaycasts(o)) return false;
  const Graphic* g = o.GetComponent<Graphic>();
  if (g && g->IsVisible() && g->raycastTarget) return true;
  return IsInteractableElement(o);
}

UiTheme LoadTheme(const Runtime& rt) {
  UiTheme theme;
  std::string error;
  std::string path =
      (std::filesystem::path(rt.Config().content.root) / "ui" / "theme.json").string();
  if (!LoadUiTheme(path, theme, error)) Log::Warning(error + "; the default look is used");
  return theme;
}

}  // namespace

UiCanvasLayer::UiCanvasLayer(Runtime& runtime, InputSink& sink, const UiFonts& fonts)
    : rt_(runtime),
      theme_(LoadTheme(runtime)),
      graphics_(fonts, theme_),
      controls_(sink, theme_),
      hold_(sink) {}

void UiCanvasLayer::Draw(Vec2 screen) {
  pointerOverUi_ = false;
  layout_.Collect(rt_.GetWorld(), screen, elements_);
  // While the mouse is held, the control it went down on keeps it (a slider dragged past
  // its ends, a field being typed into), wherever the pointer is now.
  const SceneObject* under = PressTarget();
  bool held =
      ImGui::IsMouseDown(ImGuiMouseButton_Left) && !ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  if (!held) target_ = under;
  draw_ = ImGui::GetWindowDrawList();
  hold_.BeginFrame();
  for (const UiElement& e : elements_) DrawElement(*e.object, e);
  hold_.EndFrame(ImGui::IsMouseDown(ImGuiMouseButton_Left));
}

const SceneObject* UiCanvasLayer::PressTarget() {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (!it->Hovered() || !StopsTaps(*it->object)) continue;
    pointerOverUi_ = true;
    for (const SceneObject* o = it->object; o; o = o->Parent()) {
      if (IsInteractableElement(*o)) return o;
    }
    return nullptr;
  }
  return nullptr;
}

void BeginGameLayer(Vec2 screen) {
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
  ImGui::PopStyleVar(2);
}

void UiCanvasLayer::DrawElement(SceneObject& o, const UiElement& e) {
  if (auto* image = o.GetComponent<Image>(); image && image->IsVisible()) {
    graphics_.DrawImage(*draw_, *image, e);
  }
  if (auto* panel = o.GetComponent<ModalPanel>(); panel && panel->titleBarHeight > 0) {
    graphics_.DrawTitleBar(*draw_, e, panel->titleBarHeight);
  }
  if (auto* text = o.GetComponent<Text>(); text && text->IsVisible()) {
    graphics_.DrawText(*draw_, *text, e);
  }
  if (!GroupsAllowRaycasts(o)) return;
  // Controls the pointer cannot reach are drawn but take nothing: a disabled ImGui item
  // claims no hover, so the one control that is reachable gets the press.
  auto* field = o.GetComponent<InputField>();
  bool reachable = target_ == &o || (field && controls_.IsEditing(*field));
  if (!reachable) ImGui::BeginDisabled();
  DoControls(o, e);
  if (!reachable) ImGui::EndDisabled();
}

void UiCanvasLayer::DoControls(SceneObject& o, const UiElement& e) {
  bool took = false;
  bool pressed = false;
  auto* hold = o.GetComponent<PointerEvents>();
  if (hold && !hold->IsActiveAndEnabled()) hold = nullptr;
  if (auto* b = o.GetComponent<Button>(); b && b->IsActiveAndEnabled()) {
    took |= controls_.DoButton(*draw_, *b, e);
    pressed = controls_.ButtonPressed();
  } else if (hold) {
    took |= controls_.DoHoldArea(*hold, e, pressed);
  }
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
