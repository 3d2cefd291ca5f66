/*
 * Opens the window and runs a loop that polls input, runs due script commands, steps the game at a
 * fixed rate and draws it. Open must succeed before StartGame, because the parts take the fonts
 * and theme loaded there. The mapper, the script driver and the parts share one InputSink, which
 * also holds the recorder when a recording was asked for. Events, script commands and the frame
 * budget all end the loop through state it tests on each pass, and Finish then shuts the runtime
 * down and saves the recording.
 */
#include "app/window/window_app.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include <imgui.h>

#include "app/window/scene_collect.h"
#include "app/window/screenshot.h"
#include "app/window/window_main.h"
#include "engine/core/log.h"

namespace sc::app {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr int kMaxFramesPerIteration = 4;

// The first option given wins: frames, then seconds, then one frame for a screenshot. For example,
// 2.5 seconds at 60 fps gives lround(150.0) = 150 frames. An empty result means the run has no
// limit.
std::optional<long> FrameBudget(const Options& o) {
  if (o.frames) return *o.frames;
  if (o.seconds) return std::lround(*o.seconds * o.fps);
  if (!o.screenshot.empty()) return 1;
  return std::nullopt;
}

// The first line carries the options the session was played with. The scene is left out when none
// was given, but the seed and the frame rate are written regardless.
std::string RecordingHeader(const Options& o) {
  std::string h = "#!";
  if (!o.scene.empty()) h += " --scene " + Recorder::Token(o.scene);
  h += " --seed " + std::to_string(o.seed);
  h += " --fps " + Recorder::FormatFloat(static_cast<float>(o.fps));
  // The player answered ads and the consent form; the replay must not answer for them.
  h += "\nautoanswer off";
  return h;
}

}  // namespace

WindowApp::WindowApp(const Options& options, RuntimeConfig config)
    : options_(options),
      config_(std::move(config)),
      pacer_(options.fps, kMaxFramesPerIteration),
      frameBudget_(FrameBudget(options)) {}

// The log sink's lambda uses script_ and parts_, so it must be removed here, before the members
// are destroyed. logSink_ is still -1 if the start ended before the sink was added.
WindowApp::~WindowApp() {
  if (logSink_ >= 0) Log::RemoveSink(logSink_);
  Log::SetConsoleEnabled(true);
}

bool WindowApp::Open(std::string& error) {
  // A frame budget means automation: no vsync, so the run takes as long as drawing does.
  int width = options_.windowWidth > 0 ? options_.windowWidth : kWindowWidth;
  int height = options_.windowHeight > 0 ? options_.windowHeight : kWindowHeight;
  if (!window_.Open("Steel City", width, height, !frameBudget_, error)) return false;
  theme_ = LoadGameTheme(config_.content.root);
  if (!imgui_.Init(window_.Handle(), window_.Context(), theme_)) {
    error = "Dear ImGui could not start on this OpenGL context";
    return false;
  }
  return renderer_.Init(error);
}

// The order follows the dependencies: the sink needs the runtime's input and the recorder, the
// mapper needs the sink, and the parts need the runtime and the mapper. When a script does not
// load or a scene does not start, exitCode_ is still 0 and Run reports 2.
bool WindowApp::StartGame() {
  runtime_ = std::make_unique<Runtime>(config_);
  if (!options_.record.empty()) recorder_ = std::make_unique<Recorder>(RecordingHeader(options_));
  sink_ = std::make_unique<InputSink>(runtime_->Input(), recorder_.get());
  mapper_ = std::make_unique<InputMapper>(*sink_);
  script_ = std::make_unique<ScriptDriver>(*runtime_, options_.fps, *sink_, std::cout, std::cerr);
  parts_ = std::make_unique<WindowParts>(*runtime_, *mapper_, imgui_.Fonts(), theme_);
  parts_->audio.Open((std::filesystem::path(config_.content.root) / "audio").string());
  // The player's console shows warnings and errors only; the game's info lines are for
  // developers, in the inspector's log and, with --trace, on stdout.
  Log::SetConsoleEnabled(false);
  // Added only now because the lambda dereferences both script_ and parts_. Both remember every
  // line whatever its level; the trace option decides only what is printed.
  logSink_ = Log::AddSink([this](const LogLine& line) {
    script_->Runner().GetProbe().RememberLog(line.text);
    parts_->inspector.RememberLog(line.text);
    const char* tag = line.level == LogLevel::Warning ? "warning: "
                      : line.level == LogLevel::Error ? "error: "
                                                      : "";
    if (options_.trace) {
      std::cout << tag << line.text << "\n";
    } else if (line.level != LogLevel::Info) {
      std::cerr << tag << line.text << "\n";
    }
  });
  // The script's prelude runs before the scene starts, so it must stay ahead of Start.
  if (!options_.script.empty() && !LoadScript()) return false;
  return runtime_->Start(options_.scene);
}

bool WindowApp::LoadScript() {
  script_->SetTapHandler([this](float x, float y) { tap_ = Tap{x, y, 1}; });
  std::string error;
  if (!script_->Load(options_.script, error)) {
    std::cerr << error << "\n";
    return false;
  }
  // A negative code lets the start go on; any other value stops it here.
  int code = script_->RunPrelude();
  if (code >= 0) exitCode_ = code;
  return code < 0;
}

int WindowApp::Run() {
  std::string error;
  if (!Open(error)) {
    std::cerr << error << "\n";
    // A failure of Dear ImGui or the renderer gives this status too, and RunPlayOrDemo answers it
    // with the headless demo.
    return kExitNoWindow;
  }
  if (!StartGame()) return exitCode_ ? exitCode_ : 2;
  // Read after loading, so the first measured interval does not include the time the load took.
  lastTick_ = SDL_GetPerformanceCounter();
  while (!quit_) {
    PollEvents();
    // Called here as well as in StepFrames, so commands also run in a pass that has no frame due.
    // A quit found by PollEvents ends the loop here too, without another drawing.
    if (!PumpScript()) break;
    Uint64 now = SDL_GetPerformanceCounter();
    double real =
        static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastTick_ = now;
    hud_.Tick(real);
    StepFrames(FramesDue(real));
    Render();
    // Tested after Render, so the last budgeted frame is still drawn and can be captured.
    if (BudgetSpent() || parts_->platform.QuitRequested()) break;
  }
  Finish();
  return exitCode_;
}

// A budget ignores real time and gives one frame per pass. It is tested before minimized_, so a
// minimized window cannot stall a run that has one.
int WindowApp::FramesDue(double realSeconds) {
  if (frameBudget_) return BudgetSpent() ? 0 : 1;
  if (minimized_) {
    // Run keeps moving lastTick_ while minimized, so the hidden time never reaches Advance as
    // frames to catch up.
    pacer_.Reset();
    return 0;
  }
  return pacer_.Advance(realSeconds);
}

void WindowApp::StepFrames(int count) {
  const double step = 1.0 / options_.fps;
  for (int i = 0; i < count && !quit_; ++i) {
    // Once a script's frames are paid, its next commands run before the next frame.
    if (!PumpScript()) break;
    runtime_->Step(step);
    ++frames_;
    if (recorder_) recorder_->FrameStepped();
    if (script_->OwedFrames() > 0) script_->FrameStepped();
  }
}

// A script that finishes with status 0 and no quit request leaves the game running for the player.
// The result also reflects a quit_ set elsewhere, so callers can use it as their stop test.
bool WindowApp::PumpScript() {
  if (script_->Finished()) return !quit_;
  script_->Pump();
  if (script_->Finished() && (script_->ExitCode() != 0 || script_->QuitRequested())) {
    exitCode_ = script_->ExitCode();
    quit_ = true;
  }
  return !quit_;
}

void WindowApp::PollEvents() {
  ImGuiIO& io = ImGui::GetIO();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    imgui_.ProcessEvent(e);
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(e.window);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F1 || e.key.keysym.sym == SDLK_F2) {
          // This continue belongs to the while loop, so the key press never reaches the mapper.
          // Repeats are swallowed as well, so holding the key toggles the panel once.
          if (!e.key.repeat) OnKeyCommand(e.key.keysym.sym);
          continue;
        }
        break;
      default:
        break;
    }
    mapper_->Handle(e, parts_->pointerOverUi, io.WantTextInput);
  }
}

void WindowApp::OnKeyCommand(SDL_Keycode sym) {
  if (sym == SDLK_F1) showInspector_ = !showInspector_;
  if (sym == SDLK_F2) showMapping_ = !showMapping_;
}

void WindowApp::OnWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocused(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimized(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetMinimized(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    default:
      break;
  }
}

// Repeated reports return early, so the recording and the runtime see one entry per change. Held
// input is let go first, because the key releases may go to another window once focus is lost.
void WindowApp::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) mapper_->ReleaseAll();
  if (!focused && parts_) parts_->ui.ReleasePointer();
  sink_->RecordLine(focused ? "focus gained" : "focus lost");
  runtime_->Focus(focused);
}

// Minimizing counts as losing focus, so the runtime hears of that before the pause; a focus event
// from SDL for the same change is then dropped as a repeat. Restoring does not give focus back,
// which waits for its own event.
void WindowApp::SetMinimized(bool minimized) {
  if (minimized == minimized_) return;
  minimized_ = minimized;
  if (minimized) SetFocused(false);
  sink_->RecordLine(minimized ? "pause" : "resume");
  runtime_->Pause(minimized);
}

void WindowApp::Render() {
  int width = 0, height = 0;
  window_.DrawableSize(width, height);
  collector_.SetDebugDrawing(parts_->inspector.DebugDrawing());
  collector_.Collect(runtime_->GetWorld(), drawList_);
  int dx = 0, dy = 0;
  parts_->platform.ShakeOffset(dx, dy);
  renderer_.Draw(drawList_, width, height, dx, dy);
  imgui_.BeginInput();
  ApplyTap();
  imgui_.BeginFrame();
  DrawOverlays();
  imgui_.EndFrame();
  // Taken after the overlays, so they are in the picture, and before the swap, after which the
  // back buffer's contents are undefined.
  if (!options_.screenshot.empty() && BudgetSpent()) TakeScreenshot(width, height);
  window_.Swap();
}

// Between the back end's NewFrame and ImGui's: the back end has just written the real
// mouse into io, and ImGui reads it next.
void WindowApp::ApplyTap() {
  if (tap_.phase == 0) return;
  ImGuiIO& io = ImGui::GetIO();
  // Scales from the 1280 × 720 frame to window points: a tap at (640, 360) in a 1920 × 1080 window
  // lands at (960, 540). The position is written for the release too, since a click needs both on
  // the same widget.
  io.MousePos = ImVec2(tap_.x * io.DisplaySize.x / 1280.0f, tap_.y * io.DisplaySize.y / 720.0f);
  io.MouseDown[0] = tap_.phase == 1;
  tap_.phase = tap_.phase == 1 ? 2 : 0;
}

void WindowApp::DrawOverlays() {
  // ImGui works in window points, which differ from drawable pixels on dense screens.
  float w = ImGui::GetIO().DisplaySize.x, h = ImGui::GetIO().DisplaySize.y;
  WindowParts& p = *parts_;
  // This list lies behind ImGui's windows, which keeps the markers, numbers and minimap under the
  // panels.
  ImDrawList& underUi = *ImGui::GetBackgroundDrawList();
  p.markers.Draw(runtime_->GetWorld(), drawList_, {w, h}, underUi);
  p.numbers.Draw(runtime_->GetWorld(), drawList_, {w, h}, underUi);
  p.minimap.Draw(runtime_->GetWorld(), {w, h}, underUi);
  BeginGameLayer({w, h});
  p.ui.Draw({w, h});
  p.touch.Draw(w, h, FindWantedControls(runtime_->GetWorld()));
  EndGameLayer();
  p.platform.Draw(w, h);
  if (showInspector_) p.inspector.Draw(w, h);
  hud_.Draw(frames_, p.inspector.DebugDrawing(), showMapping_);
  // Computed after the parts have drawn, and read by PollEvents in the next pass. The inspector
  // counts only while shown; the mapping view claims the pointer wherever it is.
  p.pointerOverUi = p.ui.PointerOverUi() || p.touch.PointerOverUi() || p.platform.Blocking() ||
                    (showInspector_ && p.inspector.PointerOver()) || showMapping_;
  p.audio.Sync(GetAudio(runtime_->GetWorld()));
}

void WindowApp::TakeScreenshot(int width, int height) {
  std::vector<std::uint8_t> pixels;
  ReadFramebuffer(width, height, pixels);
  std::string error;
  if (!WritePng(options_.screenshot, width, height, pixels, error)) {
    std::cerr << error << "\n";
    // Nothing needs to stop the loop here, because the budget is already spent.
    exitCode_ = 2;
  }
}

void WindowApp::Finish() {
  if (runtime_) runtime_->Quit();
  if (recorder_) {
    std::string error;
    if (!recorder_->Save(options_.record, error)) {
      std::cerr << error << "\n";
      // An earlier failure status, such as a script's, is kept over the failed save.
      if (exitCode_ == 0) exitCode_ = 2;
    }
  }
}

}  // namespace sc::app
