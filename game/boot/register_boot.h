// Registration of the boot screens: splash, consent, loading screens and scene reload.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterBootTypes(sc::Registry& registry);

}  // namespace sc::game
