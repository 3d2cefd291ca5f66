#include "app/window/ui_canvas.h"

#include <imgui_internal.h>

#include "app/window/ui_icons.h"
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

}  // namespace

UiCanvasLayer::UiCanvasLayer(Runtime& runtime, InputSink& sink, const UiFonts& fonts,
                             const UiTheme& theme)
    : rt_(runtime), theme_(theme), graphics_(fonts, theme), controls_(sink, theme), hold_(sink) {}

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
  lastButton_ = nullptr;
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
  // Under every other window, whichever appeared first: banners, ads and dialogs stand over
  // the game's panels as they do on a phone.
  ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());
}

void EndGameLayer() {
  ImGui::End();
  // Matches the two PushStyleVar calls in BeginGameLayer; the counts must change together.
  ImGui::PopStyleVar(2);
}

bool UiCanvasLayer::IsIcon(const std::string& sprite) const {
  return IconFor(sprite) != IconShape::None || theme_.IconAliasFor(sprite);
}

TextSetting UiCanvasLayer::SettingFor(const SceneObject& o) const {
  TextSetting how;
  bool buttonSeen = false;
  int level = 0;
  for (const SceneObject* p = &o; p && !(how.onFace && buttonSeen); p = p->Parent(), ++level) {
    if (const Image* image = p->GetComponent<Image>(); !how.onFace && image && image->IsVisible() &&
                                                       image->color.a >= 0.5f &&
                                                       !IsIcon(image->sprite)) {
      how.onFace = true;
    }
    // A button's label is its own text or a child's (or a grandchild's, under an icon).
    if (level >= 3 || buttonSeen) continue;
    const Button* b = p->GetComponent<Button>();
    bool isButton = b && b->IsActiveAndEnabled();
    if (isButton || p == lastButton_) {
      buttonSeen = true;
      how.dimmed = isButton && !b->IsInteractable();
      if (p == lastButton_) how.dropPixels = (lastPressed_ ? 0.5f : -0.5f) * faceDepth_;
    }
  }
  return how;
}

void UiCanvasLayer::DrawElement(SceneObject& o, const UiElement& e) {
  bool live = GroupsAllowRaycasts(o);
  // Controls the pointer cannot reach are drawn but take nothing: a disabled ImGui item
  // claims no hover, so the one control that is reachable gets the press.
  auto* field = o.GetComponent<InputField>();
  bool reachable = target_ == &o || (field && controls_.IsEditing(*field));
  FaceState face = FaceState::Plain;
  bool tookByButton = false, pressed = false;
  if (live) {
    if (!reachable) ImGui::BeginDisabled();
    tookByButton = DoButton(o, e, face, pressed);
    if (!reachable) ImGui::EndDisabled();
  }
  auto* image = o.GetComponent<Image>();
  if (image && image->IsVisible()) {
    graphics_.DrawImage(*draw_, *image, e, face);
  } else if (face != FaceState::Plain && !o.GetComponent<Graphic>()) {
    // A button with no graphic of its own would be invisible: give it the theme's face.
    graphics_.DrawButtonFace(*draw_, theme_.buttonFace, e, face);
  }
  if (auto* panel = o.GetComponent<ModalPanel>(); panel && panel->titleBarHeight > 0) {
    graphics_.DrawTitleBar(*draw_, e, panel->titleBarHeight, panel->title);
  }
  if (auto* text = o.GetComponent<Text>(); text && text->IsVisible()) {
    graphics_.DrawText(*draw_, *text, e, SettingFor(o));
  }
  if (!live) return;
  if (!reachable) ImGui::BeginDisabled();
  DoControls(o, e, tookByButton, pressed);
  if (!reachable) ImGui::EndDisabled();
}

bool UiCanvasLayer::DoButton(SceneObject& o, const UiElement& e, FaceState& state, bool& pressed) {
  // A press-and-hold element (a pedal, the fire button) is a button to the player too.
  auto* b = o.GetComponent<Button>();
  auto* hold = o.GetComponent<PointerEvents>();
  bool took = false;
  if (b && b->IsActiveAndEnabled()) {
    took = controls_.DoButton(*b, e, state);
    pressed = controls_.ButtonPressed();
  } else if (hold && hold->IsActiveAndEnabled()) {
    took = controls_.DoHoldArea(*hold, e, pressed);
    bool active = hold->AcceptsPress() && ImGui::IsItemActive();
    bool hovered = hold->AcceptsPress() && ImGui::IsItemHovered();
    state = active ? FaceState::Pressed : hovered ? FaceState::Hovered : FaceState::Normal;
  } else {
    return false;
  }
  // Only a raised face has a depth: an icon or a bar that is a button has none.
  const Image* image = o.GetComponent<Image>();
  bool raised = image && image->IsVisible()
                    ? image->type != ImageType::Filled && !IsIcon(image->sprite)
                    : !o.GetComponent<Graphic>();
  lastButton_ = &o;
  lastPressed_ = state == FaceState::Pressed;
  faceDepth_ = raised ? graphics_.PressDepth(e) : 0;
  return took;
}

void UiCanvasLayer::DoControls(SceneObject& o, const UiElement& e, bool tookByButton,
                               bool pressed) {
  bool took = tookByButton;
  // The button or hold area took the press in DoButton; the hold keeps it from here.
  auto* hold = o.GetComponent<PointerEvents>();
  if (hold && hold->IsActiveAndEnabled()) hold_.Offer(*hold, pressed);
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
