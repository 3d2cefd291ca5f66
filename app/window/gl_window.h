// The desktop window: one resizable SDL window and its OpenGL 3.3 core context. One at a
// time. Everything that touches GL lives between Open and the destructor. SDL video stays
// started once a window has opened (see gl_window.cpp).
#pragma once

#include <string>

#include <SDL.h>

namespace sc::app {

class GlWindow {
 public:
  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Starts SDL video and opens a window of `width` × `height` points; false with SDL's
  // message when there is no usable display or no GL 3.3 core context.
  bool Open(const char* title, int width, int height, bool vsync, std::string& error);
  SDL_Window* Handle() const { return window_; }
  SDL_GLContext Context() const { return context_; }
  // The drawable's size in pixels (differs from points on high-density screens).
  void DrawableSize(int& width, int& height) const;
  void Swap() const { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace sc::app
