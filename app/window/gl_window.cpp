#include "app/window/gl_window.h"

// Under X11, SDL's session bus connection keeps a buffer that D-Bus frees only at its own
// shutdown, which never comes: a one-off allocation, not a leak of ours. Read by the leak
// checker of sanitizer builds; unused otherwise.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace sc::app {
namespace {

// SDL video starts once per process and stays up. Shutting it down (or destroying the
// last GL window) unloads the GL driver, which leaves the driver's own allocations
// unreachable: leak reports at every exit and for every window a test opens. Holding one
// extra reference to the GL library keeps the driver loaded until the process ends.
bool StartVideo(std::string& error) {
  static bool started = false;
  if (started) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return false;
  }
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    error = std::string("OpenGL library: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  started = true;
  return true;
}

}  // namespace

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

bool GlWindow::Open(const char* title, int width, int height, bool vsync, std::string& error) {
  if (!StartVideo(error)) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  auto flags =
      static_cast<Uint32>(SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    error = std::string("SDL window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  return true;
}

void GlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace sc::app
