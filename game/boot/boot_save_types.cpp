/*
 * Registers the boot subsystem's DataHandler and MainThreadWorker with the registry it is given.
 */
#include "game/boot/boot_save_types.h"

#include "engine/core/type_info.h"
#include "game/boot/data_handler.h"
#include "game/boot/main_thread_worker.h"

namespace game {

void RegisterBootSaveTypes(sc::Registry& registry) {
  registry.Add<sc::game::DataHandler>();
  registry.Add<sc::game::MainThreadWorker>();
}

}  // namespace game
