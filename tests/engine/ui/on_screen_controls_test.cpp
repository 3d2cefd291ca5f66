/*
 * Switches a few objects on and off in one world and checks which control set FindWantedControls
 * picks, or that it returns null when there is no active body, a panel hides the controls or the
 * component is disabled.
 */
#include "engine/ui/on_screen_controls.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

// A body's control group and a panel: which controls a player sees as each comes and goes.
TEST(OnScreenControls, TheActiveBodyChoosesThemAndAnOpenPanelHidesThem) {
  World w;
  SceneObject& menu = w.CreateObject("Menu");
  SceneObject& robot = w.CreateObject("RobotControls");
  auto* controls = robot.AddComponent<OnScreenControls>();
  SceneObject& car = w.CreateObject("CarControls");
  car.AddComponent<OnScreenControls>()->stick = false;
  SceneObject& pause = w.CreateObject("PausePanel");
  auto* modal = pause.AddComponent<ModalPanel>();
  // Rows share the same objects, so each one sets every switch and inherits nothing from the row
  // before. The wanted object is compared by address.
  struct Row {
    const char* state;
    bool robot, car, pause, keeps;
    const SceneObject* wanted;
  };
  const Row rows[] = {
      {"a menu: no body", false, false, false, false, nullptr},
      {"on foot", true, false, false, false, &robot},
      {"driving", false, true, false, false, &car},
      {"paused on foot", true, false, true, false, nullptr},
      {"a panel played with the controls", true, false, true, true, &robot},
  };
  (void)menu;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    robot.SetActive(row.robot);
    car.SetActive(row.car);
    pause.SetActive(row.pause);
    modal->keepsOnScreenControls = row.keeps;
    const OnScreenControls* got = FindWantedControls(w);
    EXPECT_EQ(got ? &got->Object() : nullptr, row.wanted);
  }
  // The same state as "on foot", which chose the robot, so the null below can only come from
  // disabling the component.
  robot.SetActive(true);
  pause.SetActive(false);
  controls->SetEnabled(false);
  EXPECT_EQ(FindWantedControls(w), nullptr) << "a disabled component wants nothing";
}

}  // namespace
}  // namespace sc
