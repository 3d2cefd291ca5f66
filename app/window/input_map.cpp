/*
 * Translates SDL events and a touch stick into an InputSink's keys, buttons and axes. Handle sends
 * key and mouse button events to OnKey and OnButton, and adds mouse and wheel movement straight to
 * their axes. The move axes are worked out afresh from the held keys plus the stick. The mapper
 * remembers what is down, so a press is reported once and ReleaseAll knows what to let go.
 */
#include "app/window/input_map.h"

#include <algorithm>

namespace sc::app {
namespace {

constexpr float kPointerScale = 0.1f;  // axis units per pixel
constexpr float kWheelScale = 0.1f;    // axis units per notch

}  // namespace

InputMapper::InputMapper(InputSink& sink)
    : sink_(sink),
      horizontal_(sink.Axis("Horizontal")),
      vertical_(sink.Axis("Vertical")),
      mouseX_(sink.Axis("Mouse X")),
      mouseY_(sink.Axis("Mouse Y")),
      wheel_(sink.Axis("Mouse ScrollWheel")),
      fire1_(sink.Button("Fire1")),
      q_(sink.Button("Q")),
      run_(sink.Button("CrossHairRun")) {}

const std::vector<MappingRow>& InputMapper::Rows() {
  static const std::vector<MappingRow> rows = {
      {"W A S D, arrow keys", "axes Horizontal, Vertical"},
      {"touch stick (bottom left)", "axes Horizontal, Vertical"},
      {"mouse move with a button held", "axes Mouse X, Mouse Y"},
      {"mouse wheel", "axis Mouse ScrollWheel"},
      {"left mouse button, touch Fire", "button Fire1"},
      {"Q, touch Q", "button Q"},
      {"Shift, touch Run", "button CrossHairRun"},
      {"any key", "the key by its SDL name (Space, Return, Left Shift, ...)"},
      {"keys named with spaces", "also the name without them (LeftShift, PageUp, ...)"},
      {"Left Shift, Space (in a car)", "keys LeftShift (boost), Space (handbrake)"},
      {"holding a pedal or nitro", "its onPointerDown, onPointerUp on release"},
      {"F1", "inspector"},
      {"F2", "this help"},
  };
  return rows;
}

std::string InputMapper::CompactKeyName(std::string_view sdlName) {
  std::string compact;
  for (char c : sdlName) {
    if (c != ' ') compact += c;
  }
  return compact;
}

const InputMapper::KeyChannels& InputMapper::KeyFor(SDL_Keycode sym) {
  auto it = keys_.find(sym);
  if (it != keys_.end()) return it->second;
  // Names resolve once per key, on its first press.
  std::string name = SDL_GetKeyName(sym);
  std::string compact = CompactKeyName(name);
  KeyChannels channels;
  channels.named = sink_.Key(name);
  // "Left Shift" also gets a "LeftShift" channel. "Space" has no space in it, so a second channel
  // would only repeat the first.
  channels.hasCompact = compact != name && !compact.empty();
  if (channels.hasCompact) channels.compact = sink_.Key(compact);
  return keys_.emplace(sym, std::move(channels)).first->second;
}

bool InputMapper::IsDirection(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_a:
    case SDLK_LEFT:
    case SDLK_d:
    case SDLK_RIGHT:
    case SDLK_w:
    case SDLK_UP:
    case SDLK_s:
    case SDLK_DOWN:
      return true;
    default:
      return false;
  }
}

// Two keys for one direction count as one, so D and the right arrow together give 1, not 2.
float InputMapper::Held(SDL_Keycode a, SDL_Keycode b) const {
  auto ia = held_.find(a), ib = held_.find(b);
  return (ia != held_.end() && ia->second) || (ib != held_.end() && ib->second) ? 1.f : 0.f;
}

// Opposite keys cancel out, leaving just the stick. D with the stick at 0.5 makes 1.5, which is
// clamped to 1. An axis is sent only when it differs from the last value sent.
void InputMapper::PublishMoveAxes() {
  float h = std::clamp(Held(SDLK_d, SDLK_RIGHT) - Held(SDLK_a, SDLK_LEFT) + stickX_, -1.f, 1.f);
  float v = std::clamp(Held(SDLK_w, SDLK_UP) - Held(SDLK_s, SDLK_DOWN) + stickY_, -1.f, 1.f);
  if (h != lastHorizontal_) sink_.SetAxis(horizontal_, h);
  if (v != lastVertical_) sink_.SetAxis(vertical_, v);
  lastHorizontal_ = h;
  lastVertical_ = v;
}

// The position stays in force until the next call, so letting go of the stick has to be reported
// as 0, 0.
void InputMapper::SetStick(float x, float y) {
  stickX_ = std::clamp(x, -1.f, 1.f);
  stickY_ = std::clamp(y, -1.f, 1.f);
  PublishMoveAxes();
}

void InputMapper::OnKey(const SDL_KeyboardEvent& event, bool down) {
  SDL_Keycode sym = event.keysym.sym;
  bool& held = held_[sym];
  if (held == down) return;  // auto-repeat, or a release we never saw pressed
  // Stored before PublishMoveAxes runs, since that reads `held_` to work out the axes.
  held = down;
  const KeyChannels& key = KeyFor(sym);
  sink_.SetKey(key.named, down);
  if (key.hasCompact) sink_.SetKey(key.compact, down);
  if (IsDirection(sym)) PublishMoveAxes();
  if (sym == SDLK_q) sink_.SetButton(q_, down);
  if (sym == SDLK_LSHIFT || sym == SDLK_RSHIFT) {
    int before = shiftsHeld_;
    // Both Shift keys share one button, so they are counted. Left down, right down, left up goes
    // 1, 2, 1 and the button stays pressed until the count is back to 0.
    shiftsHeld_ = std::max(0, shiftsHeld_ + (down ? 1 : -1));
    if ((before == 0) != (shiftsHeld_ == 0)) sink_.SetButton(run_, shiftsHeld_ > 0);
  }
}

void InputMapper::OnButton(const SDL_MouseButtonEvent& button, bool down, bool pointerOverUi) {
  // Only presses are blocked by the UI. A release passes, so a drag that began in the game can end
  // over a panel.
  if (down && pointerOverUi) return;
  // Buttons numbered 15 and up share the last bit, which keeps the shift in range.
  int bit = 1 << std::min<int>(button.button, 15);
  // Drops the release of a press that was ignored because it began over the UI.
  if (!down && !(dragButtons_ & bit)) return;
  dragButtons_ = down ? (dragButtons_ | bit) : (dragButtons_ & ~bit);
  if (button.button == SDL_BUTTON_LEFT && fireHeld_ != down) {
    fireHeld_ = down;
    sink_.SetButton(fire1_, down);
  }
}

void InputMapper::Handle(const SDL_Event& e, bool pointerOverUi, bool typing) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Typing blocks new presses but not releases, so a key held when a text box takes over does
      // not stay down.
      if (!typing || e.type == SDL_KEYUP) OnKey(e.key, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnButton(e.button, e.type == SDL_MOUSEBUTTONDOWN, pointerOverUi);
      break;
    case SDL_MOUSEMOTION:
      // The pointer moves the axes only while a button pressed outside the UI is held.
      if (dragButtons_) {
        sink_.AddAxis(mouseX_, static_cast<float>(e.motion.xrel) * kPointerScale);
        // SDL's y grows downwards, so it is negated: 10 pixels up arrives as -10 and adds 1.
        sink_.AddAxis(mouseY_, static_cast<float>(-e.motion.yrel) * kPointerScale);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (!pointerOverUi) sink_.AddAxis(wheel_, static_cast<float>(e.wheel.y) * kWheelScale);
      break;
    default:
      break;
  }
}

void InputMapper::ReleaseAll() {
  for (auto& [sym, held] : held_) {
    if (!held) continue;
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = sym;
    // Going through OnKey also releases the compact name, the Q and run buttons and the move axes.
    // It finds an existing entry in `held_`, so the map does not grow during this loop.
    OnKey(up.key, false);
  }
  if (fireHeld_) sink_.SetButton(fire1_, false);
  fireHeld_ = false;
  dragButtons_ = 0;
}

}  // namespace sc::app
