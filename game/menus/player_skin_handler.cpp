#include "game/menus/player_skin_handler.h"

namespace sc::game {

namespace {
// The achievement asks for 180 seconds; the count stops one past it.
constexpr int kLastCountedSecond = 180;
}  // namespace

void PlayerSkinHandler::Start() {
  achievementsAndVCHandler = &AchievementsAndVCHandler::Get(GetWorld());
  StartRoutine(CountDriveTime());
}

sc::Routine PlayerSkinHandler::CountDriveTime() {
  while (true) {
    co_await sc::WaitForSeconds(1);
    AchievementsAndVCHandler* counters = achievementsAndVCHandler.Get();
    if (!counters) co_return;
    const int seconds = counters->DriveMonsterTruck3min();
    if (seconds > kLastCountedSecond) co_return;
    counters->DriveMonsterTruck3min(seconds + 1);
  }
}

}  // namespace sc::game
