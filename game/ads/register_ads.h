// Registration of the ad service and the ad placements.
#pragma once

namespace sc {
class Registry;
}

namespace sc::game {

void RegisterAdsTypes(sc::Registry& registry);

}  // namespace sc::game
