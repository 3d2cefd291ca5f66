/*
 * Draws the stick, look pad and buttons each frame and turns mouse holds on them into input. Draw
 * first settles what is shown, then lets go of whatever vanished while held, and only then draws
 * and reads the visible controls. The held flags carry state from one frame to the next, so that
 * button changes and the stick's return to centre are sent once. An ImGui window must be current,
 * since the controls are items in it.
 */
#include "app/window/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "app/window/ui_element.h"

#include <imgui.h>

namespace sc::app {
namespace {

// The ring spans 65 to 255 units from both edges (160 - 95 to 160 + 95).
constexpr float kStickX = 160, kStickY = 160;  // reference units from the bottom-left corner
constexpr float kStickRadius = 95, kKnobRadius = 42;
constexpr float kLookWidth = 360, kLookHeight = 260, kLookMargin = 40;  // reference units
const ImU32 kBase = IM_COL32(255, 255, 255, 45);
const ImU32 kRing = IM_COL32(255, 255, 255, 110);
const ImU32 kKnob = IM_COL32(255, 255, 255, 150);
const ImU32 kPressed = IM_COL32(90, 170, 255, 170);

// An invisible ImGui item over a circle; true while the mouse holds it.
bool HoldArea(const char* id, ImVec2 centre, float radius) {
  ImGui::SetCursorScreenPos(ImVec2(centre.x - radius, centre.y - radius));
  ImGui::InvisibleButton(id, ImVec2(radius * 2, radius * 2));
  return ImGui::IsItemActive();
}

}  // namespace

void TouchControls::Draw(float width, float height, const OnScreenControls* wanted) {
  pointerOver_ = false;
  Choose(wanted);
  // Comes before the null check, because a null request must also release what is held.
  ReleaseHidden();
  if (!wanted) return;
  // The smaller ratio keeps the layout inside the window: 1600 x 720 gives min(1.25, 1) = 1.
  float scale = std::min(width / 1280.0f, height / 720.0f);
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  if (lookShown_) DrawLookPad(draw, scale, width, height);
  if (stickShown_) DrawStick(draw, scale, height);
  for (Pad& p : pads_) {
    if (p.shown) DrawPad(draw, p, scale, width, height);
  }
}

void TouchControls::Choose(const OnScreenControls* wanted) {
  if (!wanted) {
    chosenFor_ = nullptr;
    stickShown_ = lookShown_ = false;
    for (Pad& p : pads_) p.shown = false;
    return;
  }
  stickShown_ = wanted->stick;
  lookShown_ = wanted->lookPad;
  // The two flags above are copied every frame, but names are matched again only for another
  // object or another button count. Null clears chosenFor_, so the next request is matched afresh.
  if (wanted == chosenFor_ && wanted->buttons.size() == chosenCount_) return;
  chosenFor_ = wanted;
  chosenCount_ = wanted->buttons.size();
  for (Pad& p : pads_) {
    p.shown =
        std::find(wanted->buttons.begin(), wanted->buttons.end(), p.input) != wanted->buttons.end();
  }
}

// A control that goes away while held must not leave its input stuck down.
void TouchControls::ReleaseHidden() {
  if (!stickShown_ && stickHeld_) {
    mapper_.SetStick(0, 0);
    stickHeld_ = false;
  }
  for (Pad& p : pads_) {
    if (p.shown || !p.held) continue;
    mapper_.Sink().SetButton(*p.channel, false);
    p.held = false;
  }
}

void TouchControls::DrawLookPad(ImDrawList& draw, float scale, float width, float height) {
  // Drawn only: a drag outside the UI already turns the view, so the pad takes no input.
  // The bottom-right corner, where a right thumb rests; buttons, when shown, sit on top.
  ImVec2 a(width - kLookWidth * scale - kLookMargin * scale,
           height - kLookHeight * scale - kLookMargin * scale);
  ImVec2 b(width - kLookMargin * scale, height - kLookMargin * scale);
  float r = 18 * scale;
  draw.AddRectFilled(a, b, IM_COL32(255, 255, 255, 22), r);
  draw.AddRect(a, b, IM_COL32(255, 255, 255, 70), r, 0, 1.5f * scale);
  // At the top edge, clear of the buttons that sit on the pad.
  DrawLabel(draw, "LOOK", ImVec2((a.x + b.x) * 0.5f, a.y + 22 * scale), scale, 0.85f,
            IM_COL32(255, 255, 255, 130));
}

void TouchControls::DrawLabel(ImDrawList& draw, const char* label, ImVec2 centre, float scale,
                              float k, ImU32 color) const {
  // Growth stops at scale 1.5, while the theme's minimum keeps labels readable in a small window.
  float size = std::max(theme_.minTextPoints, theme_.labelPoints * k * std::min(scale, 1.5f));
  ImFont* font = fonts_.Pick(size, true);
  ImVec2 text = font->CalcTextSizeA(size, 1e9f, 0, label);
  ImVec2 at(centre.x - text.x * 0.5f, centre.y - text.y * 0.5f);
  float s = theme_.shadowPoints;
  draw.AddText(font, size, ImVec2(at.x + s, at.y + s), ToImColor(theme_.textShadow, 1), label);
  draw.AddText(font, size, at, color, label);
}

void TouchControls::DrawStick(ImDrawList& draw, float scale, float height) {
  ImVec2 centre(kStickX * scale, height - kStickY * scale);
  float radius = kStickRadius * scale;
  // ImGui keeps the item active until the mouse button is released, even outside the ring. The
  // hover test below refers to the last item, so no other item may come between.
  bool held = HoldArea("##stick", centre, radius);
  pointerOver_ |= ImGui::IsItemHovered() || held;
  ImVec2 knob = centre;
  if (held) {
    ImVec2 m = ImGui::GetIO().MousePos;
    float dx = m.x - centre.x, dy = m.y - centre.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Shortens a long drag to the rim and keeps its direction. At radius 95, a drag of (114, 152)
    // has length 190 and becomes (57, 76), which is sent as (0.6, -0.8); y is negated because
    // screen y grows downwards.
    if (len > radius) dx *= radius / len, dy *= radius / len;
    knob = ImVec2(centre.x + dx, centre.y + dy);
    mapper_.SetStick(dx / radius, -dy / radius);
  } else if (stickHeld_) {
    mapper_.SetStick(0, 0);
  }
  stickHeld_ = held;
  draw.AddCircleFilled(centre, radius, kBase, 48);
  draw.AddCircle(centre, radius, kRing, 48, 2 * scale);
  draw.AddCircleFilled(knob, kKnobRadius * scale, held ? kPressed : kKnob, 32);
}

void TouchControls::DrawPad(ImDrawList& draw, Pad& pad, float scale, float width, float height) {
  ImVec2 centre(width - pad.x * scale, height - pad.y * scale);
  float radius = pad.radius * scale;
  // The label doubles as the ImGui id, so labels must differ between pads.
  bool held = HoldArea(pad.label, centre, radius);
  pointerOver_ |= ImGui::IsItemHovered() || held;
  // Sends only changes, so a held pad presses its channel once and releases it once.
  if (held != pad.held) mapper_.Sink().SetButton(*pad.channel, held);
  pad.held = held;
  draw.AddCircleFilled(centre, radius, held ? kPressed : kBase, 40);
  draw.AddCircle(centre, radius, kRing, 40, 2 * scale);
  DrawLabel(draw, pad.label, centre, scale, 1.1f, IM_COL32(255, 255, 255, 225));
}

}  // namespace sc::app
