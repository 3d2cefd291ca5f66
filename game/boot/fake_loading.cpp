#include "game/boot/fake_loading.h"

#include <string>

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/boot/scene_switch.h"
#include "game/common/pref_keys.h"

namespace sc::game {
namespace {

// The fill the splash asks for the app-open ad beyond.
constexpr float kAppOpenAdFill = 0.89f;
// A fill this close to 1 counts as full, so that float sums of frame times end the bar on
// the frame a player expects (5 s at 60 fps is frame 300, not 301).
constexpr float kFullTolerance = 1e-5f;

}  // namespace

void FakeLoading::OnEnable() {
  GetWorld().Time().SetTimeScale(1);
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  CreatePrefKeyIfAbsent(prefs, PrefKey("CashEarned"));
  CreatePrefKeyIfAbsent(prefs, PrefKey("GameSounds"));
  CreatePrefKeyIfAbsent(prefs, PrefKey("GameVolume"));

  SetFill(0);
  oneTime = false;
  startfilling = true;
  shownPercent_ = -1;
  if (ShowPercentageTextOrnot) ShowPercentage();
  if (ScreenOrScene) ShowScreens();
  if (ismodeselection && AdsManager::instance) AdsManager::instance->ShowRectBanner();
}

void FakeLoading::Update() {
  sc::Clock& clock = GetWorld().Time();
  if (clock.TimeScale() == 0) clock.SetTimeScale(1);
  if (!startfilling) return;

  if (fill_ < 1) SetFill(fill_ + speedToFill * clock.DeltaTime());
  if (ShowPercentageTextOrnot) ShowPercentage();
  if (fill_ > kAppOpenAdFill && isSplashScene && !onetimecallAd) {
    onetimecallAd = true;
    if (AdsManager::instance) AdsManager::instance->ShowAppOpenAd();
  }
  if (fill_ >= 1) {
    if (!oneTime) Finish();
    startfilling = false;
  }
}

void FakeLoading::OnDisable() {
  if (ismodeselection && AdsManager::instance) AdsManager::instance->ShowRectBanner();
}

void FakeLoading::SetFill(float fill) {
  fill_ = fill >= 1 - kFullTolerance ? 1.0f : (fill < 0 ? 0.0f : fill);
  if (filBar) filBar->fillAmount = fill_;
}

void FakeLoading::ShowPercentage() {
  if (!percentageText) return;
  int percent = sc::RoundHalfEvenToInt(static_cast<double>(fill_) * 100.0);
  if (percent == shownPercent_) return;  // a text only changes when its number does
  shownPercent_ = percent;
  percentageText->text = std::to_string(percent) + "%";
}

void FakeLoading::ShowScreens() {
  for (const sc::Ref<sc::SceneObject>& screen : Screen) {
    if (screen) screen->SetActive(true);
  }
}

void FakeLoading::Finish() {
  oneTime = true;
  if (!ScreenOrScene) {
    LoadSceneByName(GetWorld(), sceneName);
    return;
  }
  // A screen-mode loading screen with no panels would stay up for good with a full bar and
  // nothing behind it; it steps aside all the same and says why.
  if (Screen.empty()) sc::Log::Warning("FakeLoading has no screens to show: " + Object().Path());
  ShowScreens();
  Object().SetActive(false);
}

}  // namespace sc::game
