// Dear ImGui over the window: context, the SDL2 and OpenGL3 back ends, one frame at a time.
// No ini file is written; every window the game shows gets an explicit size and position,
// because a self-sizing window draws nothing on its first frame.
#pragma once

#include <SDL.h>

struct ImFont;

namespace sc::app {

// The game UI's fonts: a scalable face when the system has one (else ImGui's own), baked at
// kUiFontBakePixels and drawn at any size.
struct UiFonts {
  static constexpr float kUiFontBakePixels = 32;
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;
};

class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  bool Init(SDL_Window* window, SDL_GLContext context);
  void ProcessEvent(const SDL_Event& event);
  const UiFonts& Fonts() const { return fonts_; }
  // Starts a frame. A synthetic pointer (tests, the touch pad) may be set between
  // BeginInput and BeginFrame by writing io.MousePos and io.MouseDown.
  void BeginInput();
  void BeginFrame();
  void EndFrame();  // renders into the current framebuffer

 private:
  void LoadFonts();

  bool started_ = false;
  UiFonts fonts_;
};

}  // namespace sc::app
