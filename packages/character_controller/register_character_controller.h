#pragma once

namespace sc {
class Registry;
namespace pkg {
// ThirdPersonController, ThirdPersonCamera, ThirdPersonInput, Health.
void RegisterCharacterController(Registry& registry);
}  // namespace pkg
}  // namespace sc
