// The parts drawn over the 3D view, each one concern: the game's UI, the touch controls,
// the platform services (ads, dialogs, vibration), the inspector, audio, and under the UI
// the navigation markers, the floating combat numbers and the minimap. They are made
// once the runtime exists and go before it.
#pragma once

#include "app/window/audio_output.h"
#include "app/window/floating_text_view.h"
#include "app/window/imgui_layer.h"
#include "app/window/input_map.h"
#include "app/window/inspector.h"
#include "app/window/minimap_view.h"
#include "app/window/nav_markers.h"
#include "app/window/platform_overlay.h"
#include "app/window/touch_controls.h"
#include "app/window/ui_canvas.h"

namespace sc::app {

struct WindowParts {
  // The fonts and the theme must outlive the parts.
  WindowParts(Runtime& runtime, InputMapper& mapper, const UiFonts& fonts, const UiTheme& theme)
      : ui(runtime, mapper.Sink(), fonts, theme),
        touch(mapper, fonts, theme),
        platform(runtime, mapper.Sink(), fonts, theme),
        inspector(runtime, mapper.Sink()),
        minimap(runtime.GetRegistry()),
        numbers(fonts) {}

  UiCanvasLayer ui;
  TouchControls touch;
  PlatformOverlay platform;
  Inspector inspector;
  AudioOutput audio;
  NavMarkers markers;
  MinimapView minimap;
  FloatingTextView numbers;
  // Last frame: the mouse was over something of the UI, so clicks there are not the game's.
  bool pointerOverUi = false;
};

}  // namespace sc::app
