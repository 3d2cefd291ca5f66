// MyTimer: the arena's match clock. It starts on its own first frame and counts down in game
// time; when it runs out it stops, lets the match manager decide the result and ends the
// scoring.
//
// The text shows the time left plus one second, as minutes and seconds ("00:10" with 9.5 s
// left, "01:06" with 65 s), so the clock reads 00:00 only on the frame it runs out.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

std::string FormatMatchClock(float secondsLeft);

class MyTimer : public sc::Component {
  SC_COMPONENT(MyTimer, sc::Component)

 public:
  float timeRemaining = 10;  // s
  bool timerIsRunning = false;
  sc::Ref<sc::Text> timeText;

  void Start() override;
  void Update() override;

  void DisplayTime(float timeToDisplay);

  static void Describe(sc::TypeBuilder<MyTimer>& t) {
    SC_FIELD(t, timeRemaining);
    SC_FIELD(t, timerIsRunning);
    SC_FIELD(t, timeText);
    SC_OP(t, DisplayTime);
  }
};

}  // namespace sc::game
