// Registration of the presentation helpers.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterUiHelpersTypes(sc::Registry& registry);

}  // namespace sc::game
