#include "game/robot_city/timers.h"

namespace sc::game {

void Timers::Update() {}
void Timers::OnDisable() {}
void Timers::UpdateLevelTimer(float) {}
void Timers::ShowRewardVideo() {}
void Timers::no() {}
void Timers::IncreaseTimeByRewardedVideo() {}

}  // namespace sc::game
