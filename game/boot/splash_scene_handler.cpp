/*
 * Plays a fixed list of timed status lines as a routine and then asks for the menu scene, while
 * the per-frame update fills the slider. The two share only isLoading, which BeginSequence sets
 * and nothing here clears, so a full slider neither triggers nor delays the load.
 */
#include "game/boot/splash_scene_handler.h"

#include "engine/platform/device.h"
#include "game/boot/scene_switch.h"

namespace sc::game {
namespace {

struct SplashStep {
  const char* text;
  double seconds;
};

constexpr SplashStep kSplashSteps[] = {
    {"Downloading Asset...", 3},
    {"Initializing Data...", 4},
    {"Compiling Textures...", 4},
    {"Loading Scene...", 3},
};

}  // namespace

void SplashSceneHandler::Start() { BeginSequence(); }

void SplashSceneHandler::AcceptAndContinueBtnClick() { BeginSequence(); }

void SplashSceneHandler::BeginSequence() {
  isLoading = true;
  StartRoutine(LoadingSequence());
}

sc::Routine SplashSceneHandler::LoadingSequence() {
  for (const SplashStep& step : kSplashSteps) {
    // Tested at each step because the text may be unset, or destroyed during a wait.
    if (loadingText) loadingText->text = step.text;
    co_await sc::WaitForSeconds(step.seconds);
  }
  LoadSceneByName(GetWorld(), kMainMenuScene);
}

void SplashSceneHandler::Update() {
  if (!isLoading || !_slider) return;
  float value = _slider->GetValue();
  if (value >= _slider->maxValue) return;
  // Scaled by frame time so the fill rate does not depend on the frame rate: at fillSpeed 1, a
  // 0.02 s frame adds 0.02.
  _slider->SetValue(value + fillSpeed * GetWorld().Time().DeltaTime());
}

void SplashSceneHandler::PrivacyPolicyBtnClick() {
  if (privacyPolicyUrl.empty()) return;
  // The address is data, so it is checked before it reaches the browser: a "file:" or
  // "javascript:" address must never be opened from a button.
  if (!sc::IsOpenableAddress(privacyPolicyUrl)) {
    sc::Log::Warning("The privacy policy address is not a web address: " + privacyPolicyUrl);
    return;
  }
  if (auto* device = GetWorld().GetService<sc::Device>()) device->OpenURL(privacyPolicyUrl);
}

}  // namespace sc::game
