#include "game/menus/player_skin_handler.h"

#include "game/boot/data_handler.h"

namespace sc::game {

namespace {
// The achievement asks for 180 seconds; the count stops one past it.
constexpr int kLastCountedSecond = 180;
}  // namespace

void PlayerSkinHandler::Start() {
  dataHandler_ = DataHandler::Instance(GetWorld());
  StartRoutine(CountDriveTime());
}

sc::Routine PlayerSkinHandler::CountDriveTime() {
  while (true) {
    co_await sc::WaitForSeconds(1);
    if (!dataHandler_) co_return;
    int32_t& seconds = dataHandler_->inGameData.DriveMonsterTruck3min;
    if (seconds > kLastCountedSecond) co_return;
    ++seconds;
  }
}

}  // namespace sc::game
