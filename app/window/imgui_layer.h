// Dear ImGui over the window: context, the SDL2 and OpenGL3 back ends, one frame at a time.
// No ini file is written; every window the game shows gets an explicit size and position,
// because a self-sizing window draws nothing on its first frame.
#pragma once

#include <SDL.h>

struct ImFont;

namespace sc::app {

struct UiTheme;

// The game UI's fonts: the theme's TrueType faces (else ImGui's own), each baked at a few
// pixel sizes so small text on a phone is drawn from glyphs made for its size.
struct UiFonts {
  static constexpr int kBakes = 3;
  static constexpr float kBakePixels[kBakes] = {16, 26, 44};
  ImFont* regular[kBakes] = {};
  ImFont* bold[kBakes] = {};

  // The face to draw text of `pixels` with: the smallest bake that is not much smaller,
  // else the largest; ImGui's current font when none was loaded.
  ImFont* Pick(float pixels, bool bold) const;
  static int BakeFor(float pixels);
};

class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // The theme names the fonts; a missing one is reported and the built-in font stands in.
  bool Init(SDL_Window* window, SDL_GLContext context, const UiTheme& theme);
  void ProcessEvent(const SDL_Event& event);
  const UiFonts& Fonts() const { return fonts_; }
  // Starts a frame. A synthetic pointer (tests, the touch pad) may be set between
  // BeginInput and BeginFrame by writing io.MousePos and io.MouseDown.
  void BeginInput();
  void BeginFrame();
  void EndFrame();  // renders into the current framebuffer

 private:
  void LoadFonts(const UiTheme& theme);

  bool started_ = false;
  UiFonts fonts_;
};

}  // namespace sc::app
