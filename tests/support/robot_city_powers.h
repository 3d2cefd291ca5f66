// The robot city at its busiest for the robot's powers: "GamePlayNew" loaded from the
// project's content, the robot in its octopus form with its arm cannons shown, twelve sparring
// robots held in the spinning tornado, and "Fire1" held with the view straight ahead, so that
// both cannons aim by IK and fire every frame. Nothing here ends the spin.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/runtime_services.h"
#include "game/menus/main_menu_manager.h"
#include "game/register.h"
#include "game/robot_city/abilities/octopus_form.h"
#include "game/robot_city/abilities/octopus_power_handler.h"
#include "game/robot_city/abilities/player_robot.h"
#include "game/robot_city/abilities/tornado.h"
#include "tests/support/game_runtime.h"
#include "tests/support/robot_city_start.h"

namespace sc::test {

class RobotCityPowers {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kHeld = 12;

  // Empty when the scene could not be brought to that state.
  std::string error;

  explicit RobotCityPowers(const std::string& contentRoot) {
    runtime_ = MakeGameRuntime(contentRoot);
    error = StartRobotCity(*runtime_, 1);
    if (!error.empty()) return;
    error = SpinWithTwelve();
  }

  void Step() { runtime_->Step(kFrame); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Step();
  }
  World& GetWorld() { return runtime_->GetWorld(); }
  game::Tornado& Spin() { return *tornado_; }
  game::PlayerRobot& Robot() { return *robot_; }

 private:
  template <class T>
  T* First() {
    std::vector<T*> all;
    GetWorld().FindAllOfType(all, true);
    return all.empty() ? nullptr : all.front();
  }

  std::string SpinWithTwelve() {
    auto* form = First<game::OctopusForm>();
    robot_ = First<game::PlayerRobot>();
    if (!form || !robot_) return "no robot powers in the scene";
    SceneObject& body = robot_->Object();
    body.SetPosition({14, 0, -130});
    form->ToOctopus();
    for (const char* arm : {"LeftArm", "RightArm"}) {
      if (SceneObject* a = body.FindChild(arm)) a->SetActive(true);
    }
    SceneObject* yard = GetWorld().Find("KungfuYard");
    SceneObject* dummy = yard ? yard->FindChild("Dummy1") : nullptr;
    if (!dummy) return "no sparring robot";
    for (int i = 0; i < kHeld; ++i) {
      const float a = static_cast<float>(i) * 6.2831853f / kHeld;
      Vec3 at = body.Position() + Vec3{std::cos(a) * 4.0f, 0, std::sin(a) * 4.0f};
      GetWorld().Instantiate(*dummy, at, dummy->Rotation());
    }
    Seconds(0.5);
    auto* powers = First<game::OctopusPowerHandler>();
    if (!powers) return "no octopus powers";
    powers->OnSpinPowerStart();
    Seconds(0.5);
    tornado_ = powers->_tornado.Get();
    if (!tornado_ || static_cast<int>(tornado_->caught.size()) < kHeld) {
      return "the tornado caught " + std::to_string(tornado_ ? tornado_->caught.size() : 0);
    }
    GetInput(GetWorld()).SetButton("Fire1", true);
    Seconds(1);  // the IK weights settle and the cannons start firing
    return {};
  }

  std::unique_ptr<Runtime> runtime_;
  game::PlayerRobot* robot_ = nullptr;
  game::Tornado* tornado_ = nullptr;
};

}  // namespace sc::test
