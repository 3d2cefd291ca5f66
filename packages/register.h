// Adds every package stand-in's component types to a registry.
#pragma once

namespace sc {
class Registry;
namespace pkg {
void RegisterPackageTypes(Registry& registry);
}
}  // namespace sc
