// Registration of the save-file and singleton components of the boot subsystem.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

// Adds DataHandler and MainThreadWorker, so scene data can place them by name.
void RegisterBootSaveTypes(sc::Registry& registry);

}  // namespace sc::game
