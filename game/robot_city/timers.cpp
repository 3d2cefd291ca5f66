#include "game/robot_city/timers.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/robot_city/level_flow.h"

namespace sc::game {

namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

// Adding 0 turns a -0 into 0, which would otherwise keep its sign in the text.
std::string FormatLevelTimer(float totalSeconds) {
  long long minutes = static_cast<long long>(std::floor(totalSeconds / kSecondsPerMinute));
  std::string seconds =
      sc::FormatCustom(std::fmod(totalSeconds, kSecondsPerMinute) + 0.0f, "0.000");
  if (seconds == "60.000") {
    ++minutes;
    seconds = "0.000";
  }
  return sc::FormatCustom(minutes, "00") + ":" + seconds;
}

void Timers::Update() {
  if (TimeUp) return;
  totalTime -= GetWorld().Time().DeltaTime();
  UpdateLevelTimer(totalTime);
}

void Timers::OnDisable() {
  SetShown(timerunningout, false);
  TimeUp = true;
}

void Timers::UpdateLevelTimer(float totalSeconds) {
  if (TimeUp) return;
  if (totalSeconds <= kLowTime) SetShown(timerunningout, true);
  if (totalSeconds >= 0) {
    // A short text: it stays within the string's own buffer, so a frame does not allocate.
    if (TimerText) TimerText->SetText(FormatLevelTimer(totalSeconds));
    return;
  }
  GetWorld().Time().SetTimeScale(0);
  AdsManager* ads = AdsManager::instance.Get();
  if (ads && !ads->withoutAds) {
    if (LevelFlow* flow = LevelFlow::Live()) SetShown(flow->watchVideoPanelForTimer, true);
  } else {
    // Without an ad service there is no video to buy time with; waiting on a panel that
    // never comes would leave the game frozen.
    no();
  }
  if (TimerText) TimerText->SetText("00:00.000");
  TimeUp = true;
}

void Timers::ShowRewardVideo() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->isAdmobRewardedVideoAvailable()) {
    SetShown(notVideoavail, true);
    return;
  }
  sc::Ref<Timers> self = this;
  ads->ShowRewardedAD([self] {
    if (self) self->IncreaseTimeByRewardedVideo();
  });
}

void Timers::no() {
  if (LevelFlow* flow = LevelFlow::Live()) {
    SetShown(flow->watchVideoPanelForTimer, false);
    flow->LevelFailedCustom(kDeclineFailDelay);
  }
  SetShown(timerunningout, false);
}

void Timers::IncreaseTimeByRewardedVideo() {
  GetWorld().Time().SetTimeScale(1);
  totalTime = kVideoTime;
  TimeUp = false;
  SetShown(timerunningout, false);
  if (LevelFlow* flow = LevelFlow::Live()) SetShown(flow->watchVideoPanelForTimer, false);
}

}  // namespace sc::game
