// The mission countdown on the HUD. It runs in game time while `TimeUp` is clear; at 15 s
// the low-time indicator shows, and when it passes zero the game pauses on the offer of a
// rewarded video that restarts it at 120 s. With the ad-free setting, or with no ad service
// at all, there is no video to offer and the level fails instead.
//
// The text reads minutes (at least two digits), ':' and seconds with three decimals, the
// seconds not padded: 75.5 s reads "01:15.500", 65.25 s "01:5.250".
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

// The timer text for `totalSeconds` (>= 0). Seconds that round to 60.000 carry into the
// minutes, so 59.9996 s reads "01:0.000".
std::string FormatLevelTimer(float totalSeconds);

class Timers : public sc::Component {
  SC_COMPONENT(Timers, sc::Component)

 public:
  static constexpr float kLowTime = 15;     // s
  static constexpr float kVideoTime = 120;  // s a rewarded video sets
  static constexpr float kDeclineFailDelay = 0.5f;

  float totalTime = 60;  // s left
  sc::Ref<sc::Text> TimerText;
  bool TimeUp = true;  // a fresh timer does not run
  sc::Ref<sc::SceneObject> timerunningout;
  sc::Ref<sc::SceneObject> notVideoavail;

  void Update() override;
  void OnDisable() override;

  void UpdateLevelTimer(float totalSeconds);
  void ShowRewardVideo();
  void no();
  void IncreaseTimeByRewardedVideo();

  static void Describe(sc::TypeBuilder<Timers>& t) {
    SC_FIELD(t, totalTime);
    SC_FIELD(t, TimerText);
    SC_FIELD(t, TimeUp);
    SC_FIELD(t, timerunningout);
    SC_FIELD(t, notVideoavail);
    SC_OP(t, UpdateLevelTimer);
    SC_OP(t, ShowRewardVideo);
    SC_OP(t, no);
    SC_OP(t, IncreaseTimeByRewardedVideo);
  }
};

}  // namespace sc::game
