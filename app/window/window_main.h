// `steelcity play`: the game in a desktop window (SDL2, OpenGL 3.3, Dear ImGui).
#pragma once

#include "app/options.h"
#include "app/session.h"
#include "engine/scene/runtime.h"

namespace sc::app {

// Returned when no window could open (no display, no GL 3.3 core context).
inline constexpr int kExitNoWindow = 3;

// Runs the window until it is closed, the script quits or fails, or the frame budget of
// --frames / --seconds (with --screenshot: the frame of the picture) is spent. With a budget
// the loop steps exactly one game frame per drawn frame, as fast as the machine draws.
// Returns the exit status (a failed script's status, 2 for a scene or file error).
int RunWindow(const Options& options, RuntimeConfig config);

// The play command: the window when a display is available; otherwise says so on stderr
// and runs the headless demo (content/demo.play, or --script) with its trace.
int RunPlayOrDemo(const Session& session, const char* argv0);

}  // namespace sc::app
