// Registration of the boot screens: splash, consent, loading screens and scene reload.
#pragma once

namespace sc {
class Registry;
}

namespace game {

void RegisterBootTypes(sc::Registry& registry);

}  // namespace game
