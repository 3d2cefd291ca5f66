// The mission countdown on the HUD. It runs in game time while `TimeUp` is clear; at 15 s
// the low-time indicator shows, and when it passes zero the game pauses on the offer of a
// rewarded video that buys 120 more seconds.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class Timers : public sc::Component {
  SC_COMPONENT(Timers, sc::Component)

 public:
  static constexpr float kLowTime = 15;       // s
  static constexpr float kVideoTime = 120;    // s a rewarded video sets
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
