/*
 * Registers the two boot components, DataHandler and MainThreadWorker, with the registry the
 * caller passes in.
 */
#include "game/boot/boot_save_types.h"

#include "engine/core/type_info.h"
#include "game/boot/data_handler.h"
#include "game/boot/main_thread_worker.h"

namespace sc::game {

void RegisterBootSaveTypes(sc::Registry& registry) {
  registry.Add<DataHandler>();
  registry.Add<MainThreadWorker>();
}

}  // namespace sc::game
