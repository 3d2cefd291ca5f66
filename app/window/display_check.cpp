/*
 * Passes when the offscreen driver is named, or when either display server variable is non-empty.
 */
#include "app/window/display_check.h"

#include <cstdlib>
#include <string_view>

namespace sc::app {
namespace {

bool IsSet(const char* s) { return s && *s; }

}  // namespace

bool HasDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
  // IsSet comes first because a string_view must not be built from null, which getenv returns for
  // unset variables.
  if (IsSet(videoDriver) && std::string_view(videoDriver) == "offscreen") return true;
  return IsSet(display) || IsSet(waylandDisplay);
}

bool HasDisplayInEnvironment() {
  return HasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                    std::getenv("SDL_VIDEODRIVER"));
}

}  // namespace sc::app
