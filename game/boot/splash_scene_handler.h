// SplashSceneHandler: the timed splash of the first scene. Four status lines, then the hub
// menu "MainMenu":
//
//   "Downloading Asset..."   3 s
//   "Initializing Data..."   4 s
//   "Compiling Textures..."  4 s
//   "Loading Scene..."       3 s, then the load: 14 s of game time in all.
//
// The sequence starts on the first frame and again on every press of the accept button; a
// second press runs a second sequence beside the first, and whichever ends first loads the
// menu, which ends both. While a sequence runs the slider fills by fillSpeed per second up to
// its maximum.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace sc::game {

class SplashSceneHandler : public sc::Component {
  SC_COMPONENT(SplashSceneHandler, sc::Component)

 public:
  sc::Ref<sc::Slider> _slider;
  // Slider units per second of game time.
  float fillSpeed = 1;
  sc::Ref<sc::Text> loadingText;
  // The privacy-policy page; only an http or https address is ever opened.
  std::string privacyPolicyUrl;

  void AcceptAndContinueBtnClick();
  void PrivacyPolicyBtnClick();

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<SplashSceneHandler>& t) {
    SC_FIELD(t, _slider);
    SC_FIELD(t, fillSpeed);
    SC_FIELD(t, loadingText);
    SC_FIELD(t, privacyPolicyUrl);
    SC_OP(t, AcceptAndContinueBtnClick);
    SC_OP(t, PrivacyPolicyBtnClick);
  }

 private:
  void BeginSequence();
  sc::Routine LoadingSequence();

  bool isLoading = false;
};

}  // namespace sc::game
