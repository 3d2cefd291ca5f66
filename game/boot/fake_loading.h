// FakeLoading: the loading screen used between scenes. It is started by showing its object:
// the bar fills from empty at speedToFill per second of game time (5 s with the default 0.2)
// and then the screen either loads `sceneName` (scene mode) or shows the `Screen` panels and
// hides itself (screen mode, `ScreenOrScene` true). Nothing real is measured; the one load
// is a single scene switch at the end.
//
// Callers set ScreenOrScene and sceneName before they show the object. Showing it again
// starts over from an empty bar.
//
// While it is shown the game cannot stay paused: the time scale is set to 1 when it opens and
// again on every frame that finds it at 0. The first loading screen ever shown creates the
// keys "CashEarned" (0), "GameSounds" and "GameVolume" (-80).
//
// As the app's splash (isSplashScene) it asks the ad service for the app-open ad once, when
// the fill passes 0.89 (about 4.45 s in). With ismodeselection it shows the ad service's
// rectangle banner when it opens and again when it closes, so the banner stays up after it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class FakeLoading : public sc::Component {
  SC_COMPONENT(FakeLoading, sc::Component)

 public:
  // The bar; its fill runs from 0 to 1.
  sc::Ref<sc::Image> filBar;
  bool ShowPercentageTextOrnot = true;
  // "0%" .. "100%"; may be absent.
  sc::Ref<sc::Text> percentageText;
  // Fill per second of game time.
  float speedToFill = 0.2f;
  bool ScreenOrScene = false;
  // Panels of screen mode; null entries are skipped.
  std::vector<sc::Ref<sc::SceneObject>> Screen;
  std::string sceneName;
  bool isSplashScene = false;
  bool ismodeselection = false;

  // The fill so far, 0..1 (also when the scene gives no bar).
  float Fill() const { return fill_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<FakeLoading>& t) {
    SC_FIELD(t, filBar);
    SC_FIELD(t, ShowPercentageTextOrnot);
    SC_FIELD(t, percentageText);
    SC_FIELD(t, speedToFill);
    SC_FIELD(t, ScreenOrScene);
    SC_FIELD(t, Screen);
    SC_FIELD(t, sceneName);
    SC_FIELD(t, isSplashScene);
    SC_FIELD(t, ismodeselection);
  }

 private:
  void SetFill(float fill);
  void ShowPercentage();
  void ShowScreens();
  void Finish();

  bool oneTime = false;
  bool startfilling = false;
  bool onetimecallAd = false;
  float fill_ = 0;
  int shownPercent_ = -1;
};

}  // namespace sc::game
