/*
 * Adds each frame's time to a running count, writes it to the text and carries full minutes and
 * hours over.
 */
#include "game/shooter/time_calculator_script.h"

#include "engine/core/format.h"

namespace sc::game {

void TimeCalculatorScript::UpdateTimerUI() {
  secondsCount_ += GetWorld().Time().DeltaTime();
  if (timerText) {
    // The cast drops the fraction, so 12.9 s reads 12.
    timerText->SetText(sc::FormatInt(minuteCount_) + " : " +
                       sc::FormatInt(static_cast<long long>(secondsCount_)));
  }
  if (secondsCount_ >= 60) {
    secondsCount_ = 0;
    ++minuteCount_;
  } else if (minuteCount_ >= 60) {
    minuteCount_ = 0;
    ++hourCount_;
  }
}

const std::string& TimeCalculatorScript::Shown() const {
  // Static, so the returned reference stays valid when there is no text.
  static const std::string kNone;
  return timerText ? timerText->text : kNone;
}

}  // namespace sc::game
