/*
 * Counts the match time down each frame and, once it is used up, hands the decision to
 * MyGameManager.
 */
#include "game/shooter/arena/my_timer.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/shooter/arena/my_game_manager.h"

namespace sc::game {

std::string FormatMatchClock(float secondsLeft) {
  // With 119.5 s left, t is 120.5: two whole minutes and 0 s over, so "02:00".
  float t = secondsLeft + 1;
  long long minutes = static_cast<long long>(std::floor(t / 60));
  long long seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0f)));
  return sc::FormatCustom(minutes, "00") + ":" + sc::FormatCustom(seconds, "00");
}

void MyTimer::Start() { timerIsRunning = true; }

void MyTimer::Update() {
  if (!timerIsRunning) return;
  if (timeRemaining > 0) {
    timeRemaining -= GetWorld().Time().DeltaTime();
    DisplayTime(timeRemaining);
    return;
  }
  sc::Log::Info("Time has run out!");
  timeRemaining = 0;
  // Cleared before the call below, because CheckGameWinScenario compares the scores only when it
  // finds the clock stopped.
  timerIsRunning = false;
  if (MyGameManager* manager = MyGameManager::Instance.Get()) {
    manager->CheckGameWinScenario();
    // Set after the check, which does nothing in a finished game; from here on kills no longer
    // score.
    manager->isGameFinished = true;
  }
}

// Two short fields: the text fits the string's own buffer, so a frame does not allocate.
void MyTimer::DisplayTime(float timeToDisplay) {
  if (timeText) timeText->SetText(FormatMatchClock(timeToDisplay));
}

}  // namespace sc::game
