// Whether the desktop window can open here. SDL falls back to its offscreen driver when no
// display server is running, which would show nothing to a person: so a window needs a
// display server named in the environment, or the offscreen driver asked for by name
// (tests and screenshots do that).
#pragma once

namespace sc::app {

// Null or empty strings count as unset.
bool HasDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);
bool HasDisplayInEnvironment();

}  // namespace sc::app
