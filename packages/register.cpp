#include "packages/register.h"

namespace sc::pkg {

void RegisterPackageTypes(Registry&) {}

}  // namespace sc::pkg
