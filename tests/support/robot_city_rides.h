// The robot city on foot, for measuring the rides: "GamePlayNew" loaded from the project's
// content and past its opening sequence, with the robot, its board rider, its hooks and the
// jet pad at hand, and the stick set by name-free ids.
#pragma once

#include <memory>
#include <string>

#include "engine/input/input_state.h"
#include "engine/scene/runtime.h"
#include "engine/scene/runtime_services.h"
#include "game/menus/main_menu_manager.h"
#include "game/register.h"
#include "game/robot_city/abilities/controller_reference.h"
#include "game/robot_city/abilities/grappling_hook.h"
#include "game/robot_city/abilities/jet_boarding.h"
#include "game/robot_city/abilities/jet_custom_control.h"
#include "game/robot_city/abilities/skate_boarder.h"
#include "tests/support/game_runtime.h"
#include "tests/support/robot_city_start.h"

namespace sc::test {

class RobotCityRides {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Empty when the scene could not be brought to the walking state.
  std::string error;

  explicit RobotCityRides(const std::string& contentRoot) {
    runtime_ = MakeGameRuntime(contentRoot);
    error = StartRobotCity(*runtime_, 1);
    if (!error.empty()) return;
    World& world = GetWorld();
    boarder = world.FindFirstOfType<game::SkateBoarder>();
    hooks = world.FindFirstOfType<game::ControllerReference>();
    jetPad = world.FindFirstOfType<game::JetBoarding>();
    if (!boarder || !hooks || !jetPad) error = "the robot's rides are missing";
    InputState& input = GetInput(world);
    horizontal_ = input.FindAxis("Horizontal");
    vertical_ = input.FindAxis("Vertical");
  }

  void Step() { runtime_->Step(kFrame); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Step();
  }
  void Stick(float x, float y) {
    GetInput(GetWorld()).SetAxis(horizontal_, x);
    GetInput(GetWorld()).SetAxis(vertical_, y);
  }
  World& GetWorld() { return runtime_->GetWorld(); }
  SceneObject& Robot() { return boarder->Object(); }

  game::SkateBoarder* boarder = nullptr;
  game::ControllerReference* hooks = nullptr;
  game::JetBoarding* jetPad = nullptr;

 private:
  std::unique_ptr<Runtime> runtime_;
  AxisId horizontal_{};
  AxisId vertical_{};
};

}  // namespace sc::test
