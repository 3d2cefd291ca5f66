#include "app/window/imgui_layer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "app/window/ui_theme.h"
#include "engine/core/log.h"

namespace sc::app {
namespace {

// The file starts as a TrueType or OpenType font does (ImGui stops the program on one it
// cannot parse, so anything else is turned away first).
bool LooksLikeFont(const std::string& path) {
  SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
  if (!in) return false;
  unsigned char tag[4] = {};
  size_t got = SDL_RWread(in, tag, 1, sizeof tag);
  SDL_RWclose(in);
  if (got != sizeof tag) return false;
  bool trueType = tag[0] == 0 && tag[1] == 1 && tag[2] == 0 && tag[3] == 0;
  return trueType || std::equal(tag, tag + 4, "OTTO") || std::equal(tag, tag + 4, "true");
}

// Bakes `path` at every size into `out`; false (and `out` untouched) when the file cannot
// be read.
bool LoadFace(const std::string& path, ImFont** out) {
  if (!LooksLikeFont(path)) return false;
  ImFont* baked[UiFonts::kBakes] = {};
  for (int i = 0; i < UiFonts::kBakes; ++i) {
    ImFontConfig config;
    config.OversampleH = 2;
    config.PixelSnapH = true;
    baked[i] =
        ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), UiFonts::kBakePixels[i], &config);
    if (!baked[i]) return false;
  }
  std::copy(std::begin(baked), std::end(baked), out);
  return true;
}

}  // namespace

int UiFonts::BakeFor(float pixels) {
  for (int i = 0; i < kBakes; ++i) {
    if (pixels <= kBakePixels[i] * 1.15f) return i;
  }
  return kBakes - 1;
}

ImFont* UiFonts::Pick(float pixels, bool wantBold) const {
  int i = BakeFor(pixels);
  ImFont* f = wantBold && bold[i] ? bold[i] : regular[i];
  return f ? f : ImGui::GetFont();
}

// The tools (inspector, help) keep ImGui's own crisp bitmap font; the game's UI gets a
// scalable face, as it is drawn at every size the canvases ask for.
void ImGuiLayer::LoadFonts(const UiTheme& theme) {
  ImGui::GetIO().Fonts->AddFontDefault();
  if (!LoadFace(theme.font, fonts_.regular)) {
    Log::Warning("the UI font " + theme.font +
                 " cannot be read (tools/install-deps.sh installs fonts-dejavu-core); the "
                 "built-in font is used");
    return;
  }
  if (!LoadFace(theme.boldFont, fonts_.bold)) {
    Log::Warning("the bold UI font " + theme.boldFont +
                 " cannot be read; bold text is drawn "
                 "in the regular face");
  }
}

ImGuiLayer::~ImGuiLayer() {
  if (!started_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context, const UiTheme& theme) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  LoadFonts(theme);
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
