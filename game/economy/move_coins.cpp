/*
 * Delays the start in a coroutine, while Update does the moving once startMove is set.
 */
#include "game/economy/move_coins.h"

namespace sc::game {

void MoveCoins::Start() { StartRoutine(SetOff()); }

sc::Routine MoveCoins::SetOff() {
  co_await sc::WaitForSeconds(0.25f);
  startMove = true;
  // The one-second life limits the flight: at speed 10 it covers about 10 units.
  GetWorld().Destroy(&Object(), 1.0f);
  co_await sc::WaitForSeconds(0.25f);
}

void MoveCoins::Update() {
  if (!startMove || !target) return;
  const float step = speed * GetWorld().Time().DeltaTime();
  Object().SetPosition(sc::MoveTowards(Object().Position(), target->Position(), step));
}

}  // namespace sc::game
