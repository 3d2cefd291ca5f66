#pragma once

namespace sc {
class Registry;
namespace pkg {
// CarController, CarWheel, CarCamera, CarSceneManager, MobileCarInput, CarUiButton,
// CarAIController.
void RegisterCarPhysics(Registry& registry);
}  // namespace pkg
}  // namespace sc
