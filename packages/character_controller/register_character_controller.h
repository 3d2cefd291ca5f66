#pragma once

namespace sc {
class Registry;
namespace pkg {
// ThirdPersonController, ThirdPersonCamera, ThirdPersonInput, Health, the AI characters,
// the item list, item manager, weapon area and shooter character.
void RegisterCharacterController(Registry& registry);
}  // namespace pkg
}  // namespace sc
