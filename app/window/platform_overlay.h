// The platform stand-ins shown in the window: banner strips at their positions and sizes,
// full-screen ads as overlays the player answers (an interstitial with a close button, a
// rewarded video with a countdown that then earns the reward, or a skip button that earns
// nothing, an app-open screen), the consent form as a dialog, addresses the game asked to
// open as a dialog (nothing is launched), and a short shake of the view per vibration.
// The stand-ins' auto-answers are switched off: the player answers here. Ad answers are
// recorded as `ads watch full|skip`.
#pragma once

#include <string>
#include <vector>

#include "app/window/imgui_layer.h"
#include "app/window/input_sink.h"
#include "app/window/ui_theme.h"
#include "engine/platform/platform.h"
#include "engine/scene/runtime.h"

namespace sc::app {

class PlatformOverlay {
 public:
  // A rewarded video plays this long (real seconds of the game clock) before it pays.
  static constexpr double kRewardedSeconds = 5;

  // The fonts and the theme must outlive the overlay.
  PlatformOverlay(Runtime& runtime, InputSink& sink, const UiFonts& fonts, const UiTheme& theme);
  ~PlatformOverlay();
  PlatformOverlay(const PlatformOverlay&) = delete;
  PlatformOverlay& operator=(const PlatformOverlay&) = delete;

  // Inside an ImGui frame, after the game layer: banners over the game's UI, full-screen
  // ads over the banners, dialogs over everything.
  void Draw(float screenWidth, float screenHeight);
  // A full-screen ad or a dialog is up: the game underneath takes no pointer input.
  bool Blocking() const { return blocking_; }
  // The view's offset in pixels for the current shake (0, 0 when still).
  void ShakeOffset(int& dx, int& dy) const;
  bool QuitRequested() const;

 private:
  void DrawBanners(float width, float height);
  void DrawFullScreenAd(float width, float height);
  void DrawAdButtons(AdFormat format, double shownFor, float width, float height);
  void DrawConsent(float width, float height);
  void DrawAddress(float width, float height);
  void AnswerAd(bool watchedToEnd);
  // The game's font, its label size and its button face for the overlay's own windows.
  void PushLook() const;
  void PopLook() const;
  void ScaleFont() const;  // right after a window of the overlay begins

  Runtime& rt_;
  InputSink& sink_;
  const UiFonts& fonts_;
  const UiTheme& theme_;
  Platform platform_;
  int urlToken_ = 0;
  int vibrateToken_ = 0;
  std::vector<std::string> addresses_;  // waiting to be acknowledged, oldest first
  std::vector<AdNetworkStandIn::BannerInfo> banners_;
  double adShownAt_ = -1;  // game clock (unscaled) when the ad on screen appeared
  double shakeUntil_ = -1;
  bool blocking_ = false;
};

}  // namespace sc::app
