// Registration of the chase-car package's component types.
#pragma once

namespace sc {
class Registry;
}

namespace sc::pkg {

// CollectibleItem.
void RegisterChaseCarTypes(Registry& registry);

}  // namespace sc::pkg
