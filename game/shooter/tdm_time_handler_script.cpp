/*
 * Drives the countdown from a repeating call instead of a per-frame Update. Start arms that call
 * only when there is a text to write to. Once timesUp is set, a further UpdateTimer call returns
 * at once, and the text keeps the last time written.
 */
#include "game/shooter/tdm_time_handler_script.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/common/shown.h"
#include "game/shooter/sound_handler_script.h"

namespace sc::game {

std::string FormatCountdown(float seconds) {
  float minutes = std::floor(seconds / 60);
  float rest = std::fmod(seconds, 60.0f);
  return sc::FormatCustom(minutes, "00") + ":" + sc::FormatCustom(rest, "00");
}

void TDMTimeHandlerScript::Start() {
  if (!timerText) return;
  timerText->SetText("Time Left: 20:00:000");
  InvokeRepeating("UpdateTimer", 0, kUpdatePeriod);
}

void TDMTimeHandlerScript::UpdateTimer() {
  if (!timerText || timesUp) return;
  time -= GetWorld().Time().DeltaTime();
  if (time <= 0) {
    sc::Log::Info("timesUp ");
    timesUp = true;
    SetShown(TDMCompletaionScreen, true);
    CancelInvoke("UpdateTimer");
    return;
  }
  Beep();
  timerText->SetText(FormatCountdown(time));
}

// At most one beep an update, the highest threshold first.
void TDMTimeHandlerScript::Beep() {
  // A slow frame that lands at 3.5 sounds the 5 s beep now and the 4 s beep on the next update,
  // because beeped_ remembers which marks are done.
  for (int i = 0; i < 5; ++i) {
    if (time < static_cast<float>(5 - i) && !beeped_[i]) {
      beeped_[i] = true;
      if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get())
        sounds->TriggerTimerSFX();
      return;
    }
  }
}

}  // namespace sc::game
