/*
 * Draws the platform's side of the game with ImGui: banners, full-screen ads, the consent form and
 * the addresses the game asks to open. The player's clicks, or a rewarded ad running out, are
 * passed back to the platform services and written to the input sink as script lines. Device
 * events arrive by subscription between draws and leave state behind, a queue of addresses and a
 * shake end time, which later frames read. The ad, consent and device services may each be absent,
 * so they are checked before use.
 */
#include "app/window/platform_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <imgui.h>

#include "app/window/banner_layout.h"
#include "app/window/ui_element.h"

namespace sc::app {
namespace {

constexpr double kShakeSeconds = 0.35;
constexpr float kShakePixels = 7;

constexpr ImGuiWindowFlags kDialogFlags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoSavedSettings;

const char* AdTitle(AdFormat f) {
  switch (f) {
    case AdFormat::AppOpen:
      return "App-open ad";
    case AdFormat::Interstitial:
      return "Interstitial ad";
    case AdFormat::Rewarded:
      return "Rewarded video";
    case AdFormat::Banner:
      break;
  }
  return "Ad";
}

// Dialogs are centred, with their buttons along the bottom edge from the right.
const ImVec2 kDialogSize(520, 180);
const ImVec2 kDialogButton(120, 36);

// Counts buttons from the right corner: 0 gives x = 520 - 136 = 384 and 1 gives 248, both at y =
// 180 - 36 - 14 = 130, which leaves 16 px between buttons and at the right edge.
ImVec2 DialogButtonAt(int fromRight) {
  return ImVec2(kDialogSize.x - (kDialogButton.x + 16) * static_cast<float>(fromRight + 1),
                kDialogSize.y - kDialogButton.y - 14);
}

void CentreNextWindow(float width, float height, ImVec2 size) {
  ImGui::SetNextWindowPos(ImVec2(width * 0.5f, height * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
}

}  // namespace

PlatformOverlay::PlatformOverlay(Runtime& runtime, InputSink& sink, const UiFonts& fonts,
                                 const UiTheme& theme)
    : rt_(runtime),
      sink_(sink),
      fonts_(fonts),
      theme_(theme),
      platform_(FindPlatform(runtime.GetWorld())) {
  // Automatic answers are switched off because the buttons drawn here give the answers.
  platform_.SetAutoAnswer(AutoAnswer{.enabled = false});
  if (platform_.device) {
    urlToken_ = platform_.device->UrlOpened().Subscribe(
        [this](const std::string& address) { addresses_.push_back(address); });
    // A new vibration overwrites the end time, so it restarts the shake at full strength instead
    // of adding to the one under way.
    vibrateToken_ = platform_.device->Vibrated().Subscribe(
        [this]() { shakeUntil_ = rt_.GetWorld().Time().UnscaledTime() + kShakeSeconds; });
  }
}

// Both callbacks capture this, so they must be gone before the overlay is. The tokens were only
// set when there was a device.
PlatformOverlay::~PlatformOverlay() {
  if (!platform_.device) return;
  platform_.device->UrlOpened().Unsubscribe(urlToken_);
  platform_.device->Vibrated().Unsubscribe(vibrateToken_);
}

bool PlatformOverlay::QuitRequested() const {
  return platform_.device && platform_.device->QuitRequested();
}

void PlatformOverlay::ShakeOffset(int& dx, int& dy) const {
  dx = dy = 0;
  double now = rt_.GetWorld().Time().UnscaledTime();
  if (now >= shakeUntil_) return;
  double left = (shakeUntil_ - now) / kShakeSeconds;  // 1 at the start, 0 at the end
  dx = static_cast<int>(std::lround(std::sin(now * 90.0) * kShakePixels * left));
  dy = static_cast<int>(std::lround(std::cos(now * 70.0) * kShakePixels * 0.6 * left));
}

// Pushes one font, two style variables and four colours; PopLook must pop the same numbers, or
// ImGui's stacks go out of balance.
void PlatformOverlay::PushLook() const {
  ImFont* font = fonts_.Pick(theme_.labelPoints, false);
  ImGui::PushFont(font);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, theme_.cornerRadius * 0.75f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, theme_.cornerRadius);
  ImGui::PushStyleColor(ImGuiCol_Button, ToImColor(theme_.buttonFace, 1));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                        ToImColor(Lighten(theme_.buttonFace, theme_.buttonLight), 1));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive,
                        ToImColor(Darken(theme_.buttonFace, theme_.buttonDark), 1));
  ImGui::PushStyleColor(ImGuiCol_TitleBgActive, ToImColor(theme_.titleBar, 1));
}

void PlatformOverlay::PopLook() const {
  ImGui::PopStyleColor(4);
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
}

void PlatformOverlay::Draw(float width, float height) {
  // Cleared every frame and set again by the ad, consent and address windows while they show;
  // banners leave it false.
  blocking_ = false;
  PushLook();
  if (platform_.ads) {
    DrawBanners(width, height);
    DrawFullScreenAd(width, height);
  }
  if (platform_.consent && platform_.consent->IsFormShowing()) DrawConsent(width, height);
  if (!addresses_.empty()) DrawAddress(width, height);
  PopLook();
}

// The scale belongs to the current window, so this has to be called after Begin. A font of size 24
// with labelPoints 18 gives 0.75.
void PlatformOverlay::ScaleFont() const {
  ImGui::SetWindowFontScale(theme_.labelPoints / ImGui::GetFont()->FontSize);
}

void PlatformOverlay::DrawBanners(float width, float height) {
  platform_.ads->VisibleBanners(banners_);
  if (banners_.empty()) return;
  // A window of their own, so the full-screen ad that opens later covers them.
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_Always);
  // NoInputs lets clicks through to whatever lies under this screen-sized window.
  ImGui::Begin("##banners", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  for (const auto& b : banners_) {
    BannerRect r = PlaceBanner(b.size, b.position, {width, height});
    ImVec2 at(r.min.x, r.min.y), end(r.max.x, r.max.y);
    float bw = r.max.x - r.min.x, bh = r.max.y - r.min.y;
    draw->AddRectFilled(at, end, IM_COL32(250, 250, 245, 235));
    draw->AddRect(at, end, IM_COL32(60, 60, 60, 255));
    // A stand-in for the network's creative: the word "Ad", as a real banner's badge.
    ImVec2 badge = ImGui::CalcTextSize("Ad");
    draw->AddText(ImVec2(at.x + (bw - badge.x) * 0.5f, at.y + (bh - badge.y) * 0.5f),
                  IM_COL32(90, 90, 90, 255), "Ad");
  }
  ImGui::End();
}

void PlatformOverlay::DrawFullScreenAd(float width, float height) {
  auto showing = platform_.ads->Showing();
  double now = rt_.GetWorld().Time().UnscaledTime();
  if (!showing) {
    // -1 means no ad is being timed; the first frame that shows one stamps the start, so its
    // countdown begins at zero.
    adShownAt_ = -1;
    return;
  }
  if (adShownAt_ < 0) adShownAt_ = now;
  blocking_ = true;
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.96f);
  ImGui::Begin("##fullscreen-ad", nullptr, kDialogFlags | ImGuiWindowFlags_NoDecoration);
  ScaleFont();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(ImVec2(0, 0), ImVec2(width, height), IM_COL32(24, 26, 34, 255));
  const char* title = AdTitle(showing->format);
  float big = std::max(24.0f, height * 0.06f);
  ImFont* font = fonts_.Pick(big, false);
  // The huge width limit and zero wrap width measure the title as a single line.
  ImVec2 size = font->CalcTextSizeA(big, 1e9f, 0, title);
  draw->AddText(font, big, ImVec2((width - size.x) * 0.5f, height * 0.35f),
                IM_COL32(240, 240, 240, 255), title);
  DrawAdButtons(showing->format, now - adShownAt_, width, height);
  ImGui::End();
}

// Formats other than rewarded have no countdown: their button works from the first frame and
// reports the ad as watched to the end. A rewarded ad completes by itself when its time is up, and
// Skip ends it early without the reward.
void PlatformOverlay::DrawAdButtons(AdFormat format, double shownFor, float width, float height) {
  ImGui::SetCursorPos(ImVec2(width - 140, 44));  // below the frame time
  if (format != AdFormat::Rewarded) {
    if (ImGui::Button(format == AdFormat::AppOpen ? "Continue" : "Close  X", ImVec2(120, 40))) {
      AnswerAd(true);
    }
    return;
  }
  double left = kRewardedSeconds - shownFor;
  if (left <= 0) {
    AnswerAd(true);  // watched to the end: the reward is earned
    return;
  }
  if (ImGui::Button("Skip", ImVec2(120, 40))) AnswerAd(false);
  char text[64];
  // Rounded up, so 4.2 s left reads 5 and the text doesn't reach 0 while time remains.
  std::snprintf(text, sizeof text, "Reward in %d s", static_cast<int>(std::ceil(left)));
  ImGui::SetCursorPos(ImVec2(width * 0.5f - 60, height * 0.5f));
  ImGui::TextUnformatted(text);
  // Stays below 1, because the case with no time left has already returned.
  float t = static_cast<float>(shownFor / kRewardedSeconds);
  ImGui::SetCursorPos(ImVec2(width * 0.25f, height * 0.58f));
  ImGui::ProgressBar(t, ImVec2(width * 0.5f, 12), "");
}

void PlatformOverlay::AnswerAd(bool watchedToEnd) {
  // An answer the ad service turns down is neither recorded nor allowed to reset the timer.
  if (!platform_.ads->CompleteShowing(watchedToEnd)) return;
  sink_.RecordLine(watchedToEnd ? "ads watch full" : "ads watch skip");
  // Reset here as well as in DrawFullScreenAd, so an ad that follows with no empty frame between
  // starts its own countdown rather than inheriting this one's.
  adShownAt_ = -1;
}

void PlatformOverlay::DrawConsent(float width, float height) {
  blocking_ = true;
  CentreNextWindow(width, height, kDialogSize);
  ImGui::Begin("Privacy and cookies", nullptr, kDialogFlags);
  ScaleFont();
  ImGui::TextWrapped(
      "This app asks for your consent to use your data for personalised ads and analytics.");
  ImGui::SetCursorPos(DialogButtonAt(1));
  bool decline = ImGui::Button("Decline", kDialogButton);
  ImGui::SetCursorPos(DialogButtonAt(0));
  bool accept = ImGui::Button("Accept", kDialogButton);
  ImGui::End();
  // The answer is handled after End, so the window is closed properly whichever button was
  // pressed. With neither pressed, nothing is sent and the form is left as it is.
  if (accept || decline) {
    platform_.consent->CompleteForm(accept);
    // The runner has no command for the player's answer yet: kept as a note.
    sink_.RecordLine(accept ? "consent accept" : "consent decline");
  }
}

void PlatformOverlay::DrawAddress(float width, float height) {
  blocking_ = true;
  CentreNextWindow(width, height, kDialogSize);
  ImGui::Begin("Open address", nullptr, kDialogFlags);
  ScaleFont();
  ImGui::TextWrapped("The game asked to open this address (nothing is launched here):");
  ImGui::Spacing();
  // Passed through "%s" so that a percent sign in the address is printed and not read as a format.
  ImGui::TextWrapped("%s", addresses_.front().c_str());
  ImGui::SetCursorPos(DialogButtonAt(0));
  // Addresses are shown one at a time in the order they arrived: with two queued, OK drops the
  // first and the next frame shows the second.
  if (ImGui::Button("OK", kDialogButton)) addresses_.erase(addresses_.begin());
  ImGui::End();
}

}  // namespace sc::app
