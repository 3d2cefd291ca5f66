// Keyboard and mouse to the game's axes, buttons and keys:
//   W A S D and the arrow keys -> "Horizontal" / "Vertical" (-1, 0 or 1, plus the touch stick)
//   mouse movement while a button is held -> "Mouse X" / "Mouse Y" (0.1 per pixel, y up)
//   wheel -> "Mouse ScrollWheel" (0.1 per notch)
//   left mouse button -> "Fire1"; Q -> "Q"; either Shift -> "CrossHairRun"
//   every key, those above included, -> the key named as SDL names it ("Space", "Left Shift")
//     and, for names with spaces, also without them ("LeftShift", "PageUp"): the game's
//     packages read keys by the compact names
// Clicks and drags that start over the UI, and typing into a UI text box, stay with the UI.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "app/window/input_sink.h"

namespace sc::app {

struct MappingRow {
  const char* device;
  const char* game;
};

class InputMapper {
 public:
  explicit InputMapper(InputSink& sink);

  // `pointerOverUi`: the mouse is over a UI element; `typing`: a UI text box has the keys.
  void Handle(const SDL_Event& event, bool pointerOverUi, bool typing);
  // The touch stick, -1..1 on each axis; it adds to the keys.
  void SetStick(float x, float y);
  // Lets go of everything held, so nothing stays stuck when the window loses the keyboard.
  void ReleaseAll();

  InputSink& Sink() { return sink_; }
  const InputSink::ButtonChannel& Fire() const { return fire1_; }
  const InputSink::ButtonChannel& QButton() const { return q_; }
  const InputSink::ButtonChannel& Run() const { return run_; }

  // SDL's key name without its spaces ("Left Shift" -> "LeftShift").
  static std::string CompactKeyName(std::string_view sdlName);

  // For the F2 help.
  static const std::vector<MappingRow>& Rows();

 private:
  void OnKey(const SDL_KeyboardEvent& key, bool down);
  void OnButton(const SDL_MouseButtonEvent& button, bool down, bool pointerOverUi);
  static bool IsDirection(SDL_Keycode sym);
  float Held(SDL_Keycode a, SDL_Keycode b) const;  // 1 when either key is held
  void PublishMoveAxes();
  // A key's channels: SDL's name, and the compact name when it differs.
  struct KeyChannels {
    InputSink::KeyChannel named;
    InputSink::KeyChannel compact;
    bool hasCompact = false;
  };
  const KeyChannels& KeyFor(SDL_Keycode sym);

  InputSink& sink_;
  InputSink::AxisChannel horizontal_, vertical_, mouseX_, mouseY_, wheel_;
  InputSink::ButtonChannel fire1_, q_, run_;
  std::unordered_map<SDL_Keycode, KeyChannels> keys_;
  std::unordered_map<SDL_Keycode, bool> held_;
  int shiftsHeld_ = 0;
  float stickX_ = 0, stickY_ = 0;
  float lastHorizontal_ = 0, lastVertical_ = 0;
  bool fireHeld_ = false;
  int dragButtons_ = 0;  // mouse buttons held that went down outside the UI
};

}  // namespace sc::app
