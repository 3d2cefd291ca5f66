// TDMTimeHandlerScript: the team-deathmatch countdown. From its first frame a repeating call
// takes a frame's time off `time` and shows what is left; the last five seconds beep once
// each, and when the time is out it shows the completion screen and stops for good.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

// Minutes rounded down, seconds rounded to the nearest: 599.98 s reads "09:60".
std::string FormatCountdown(float seconds);

class TDMTimeHandlerScript : public sc::Component {
  SC_COMPONENT(TDMTimeHandlerScript, sc::Component)

 public:
  static constexpr float kUpdatePeriod = 0.01667f;  // s

  sc::Ref<sc::Text> timerText;
  float time = 600;  // s left
  bool timesUp = false;
  sc::Ref<sc::SceneObject> TDMCompletaionScreen;

  void Start() override;
  void UpdateTimer();

  static void Describe(sc::TypeBuilder<TDMTimeHandlerScript>& t) {
    SC_FIELD(t, timerText);
    SC_FIELD(t, time);
    SC_FIELD(t, timesUp);
    SC_FIELD(t, TDMCompletaionScreen);
    SC_OP(t, UpdateTimer);
  }

 private:
  void Beep();

  bool beeped_[5] = {false, false, false, false, false};  // below 5, 4, 3, 2, 1 s
};

}  // namespace sc::game
