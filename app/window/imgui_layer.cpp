/*
 * Runs Dear ImGui on SDL2 and OpenGL3. Init creates the context and loads the fonts, then starts
 * the SDL back end and the GL one, and the destructor undoes this in reverse. In each frame,
 * events go in first, followed by BeginInput, BeginFrame, the widgets and EndFrame.
 */
#include "app/window/imgui_layer.h"

#include <iterator>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace sc::app {
namespace {

const char* kRegularFaces[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* kBoldFaces[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

ImFont* LoadFirst(const char* const* paths, size_t count, ImFont* fallback) {
  for (size_t i = 0; i < count; ++i) {
    // The file is probed first because ImGui asserts on a font file it cannot open.
    if (SDL_RWops* probe = SDL_RWFromFile(paths[i], "rb")) {
      SDL_RWclose(probe);
      if (ImFont* f =
              ImGui::GetIO().Fonts->AddFontFromFileTTF(paths[i], UiFonts::kUiFontBakePixels)) {
        return f;
      }
    }
  }
  return fallback;
}

}  // namespace

// The tools (inspector, help) keep ImGui's own crisp bitmap font; the game's UI gets a
// scalable face, as it is drawn at every size the canvases ask for.
void ImGuiLayer::LoadFonts() {
  ImGuiIO& io = ImGui::GetIO();
  // Added first because ImGui uses the first font in the atlas by default.
  ImFont* tools = io.Fonts->AddFontDefault();
  fonts_.regular = LoadFirst(kRegularFaces, std::size(kRegularFaces), tools);
  // Bold falls back to regular, which itself falls back to the tools' font.
  fonts_.bold = LoadFirst(kBoldFaces, std::size(kBoldFaces), fonts_.regular);
}

ImGuiLayer::~ImGuiLayer() {
  if (!started_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  LoadFonts();
  if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) return false;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui_ImplSDL2_Shutdown();
    return false;
  }
  started_ = true;
  return true;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BeginInput() {
  // The back ends go before ImGui::NewFrame, which reads the display size, time and input they
  // set.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
}

void ImGuiLayer::BeginFrame() { ImGui::NewFrame(); }

void ImGuiLayer::EndFrame() {
  // Render must come first, as it builds the data GetDrawData returns.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace sc::app
