// TimeCalculatorScript: the match's elapsed clock, "minutes : seconds" in game time. Hours
// are counted but never shown.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class TimeCalculatorScript : public sc::Component {
  SC_COMPONENT(TimeCalculatorScript, sc::Component)

 public:
  sc::Ref<sc::Text> timerText;

  void Update() override { UpdateTimerUI(); }
  void UpdateTimerUI();
  const std::string& Shown() const;

  static void Describe(sc::TypeBuilder<TimeCalculatorScript>& t) {
    SC_FIELD(t, timerText);
    SC_OP(t, UpdateTimerUI);
  }

 private:
  float secondsCount_ = 0;
  int minuteCount_ = 0;
  int hourCount_ = 0;
};

}  // namespace sc::game
