// The window's frame loop and the parts it owns. One per process (SDL and ImGui are
// process-wide). See window_main.h for what Run returns.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/options.h"
#include "app/window/draw_list.h"
#include "app/window/frame_pacer.h"
#include "app/window/gl_renderer.h"
#include "app/window/gl_window.h"
#include "app/window/hud.h"
#include "app/window/imgui_layer.h"
#include "app/window/input_map.h"
#include "app/window/recorder.h"
#include "app/window/scene_collect.h"
#include "app/window/script_driver.h"
#include "app/window/window_parts.h"
#include "engine/scene/runtime.h"

namespace sc::app {

class WindowApp {
 public:
  WindowApp(const Options& options, RuntimeConfig config);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  int Run();

 private:
  bool Open(std::string& error);
  bool StartGame();
  bool LoadScript();
  // Runs due script commands; false once the script quit or failed.
  bool PumpScript();
  void PollEvents();
  void OnWindowEvent(const SDL_WindowEvent& e);
  void OnKeyCommand(SDL_Keycode sym);
  void SetFocused(bool focused);
  void SetMinimized(bool minimized);
  int FramesDue(double realSeconds);
  void StepFrames(int count);
  void Render();
  void DrawOverlays();
  void TakeScreenshot(int width, int height);
  bool BudgetSpent() const { return frameBudget_ && frames_ >= *frameBudget_; }
  void Finish();

  Options options_;
  RuntimeConfig config_;
  // Declared first so it is destroyed last: everything below may hold GL objects.
  GlWindow window_;
  UiTheme theme_;  // the UI's one look, read before the fonts it names are loaded
  ImGuiLayer imgui_;
  GlRenderer renderer_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<InputSink> sink_;
  std::unique_ptr<InputMapper> mapper_;
  std::unique_ptr<ScriptDriver> script_;
  std::unique_ptr<WindowParts> parts_;
  SceneCollector collector_;
  DrawList drawList_;
  FramePacer pacer_;
  Hud hud_;
  // A scripted tap: 1 = press on the next drawn frame, 2 = release on the one after.
  struct Tap {
    float x = 0, y = 0;  // 1280 × 720 reference frame, from the top left
    int phase = 0;
  };
  void ApplyTap();

  Tap tap_;
  std::optional<long> frameBudget_;
  long frames_ = 0;
  Uint64 lastTick_ = 0;
  int logSink_ = -1;
  bool quit_ = false;
  bool focused_ = true;
  bool minimized_ = false;
  bool showInspector_ = false;
  bool showMapping_ = false;
  int exitCode_ = 0;
};

}  // namespace sc::app
