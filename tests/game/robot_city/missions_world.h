// The robot-city play scene with its mission parts: the offer panel and its texts, a mission
// template per level carrying a LevelManager, the mission timer, the warnings and the
// escort bar. Builds on MainManagerWorld (0.02 s frames, one physics tick each).
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/robot_city/level_manager.h"
#include "game/robot_city/timers.h"
#include "tests/game/robot_city/main_manager_world.h"

namespace sc::game::testing {

class MissionWorld : public MainManagerWorld {
 protected:
  static constexpr int kLevels = 9;

  // The manager with every mission part; mission templates are empty LevelManagers, so a
  // test configures the level it plays through Level(n).
  MainManager& Missions() {
    MainManager& m = Manager();
    m.missionOffer.MissionPanel = Panel("MissionPanel");
    m.missionOffer.MissionHeadingText = NewText("MissionHeading");
    m.missionOffer.MissionDescriptionText = NewText("MissionDescription");
    m.missionOffer.sideMissionObjHolderText = NewText("ObjectiveText");
    m.levelFlow.sideMissionObjHolder->SetActive(false);
    m.missionOffer.LevelParent = Panel("Levels", true);
    for (int i = 0; i < kLevels; ++i) {
      SceneObject& level = world.CreateTemplate("Level" + std::to_string(i));
      level.AddComponent<LevelManager>();
      m.missionOffer.Levels.push_back(&level);
      m.missionOffer.MissionsHeadings.push_back("heading " + std::to_string(i));
      m.missionOffer.MissionsDescriptions.push_back("Describe level " + std::to_string(i));
    }
    m.levelFlow.TimerOBJ->SetActive(false);
    timer = m.levelFlow.TimerOBJ->AddComponent<Timers>();
    timer->TimerText = NewText("TimerText");
    timer->timerunningout = Panel("TimeRunningOut");
    timer->notVideoavail = Panel("NoVideo");
    m.levelFlow.watchVideoPanelForTimer = Panel("WatchVideoForTime");
    m.levelFlow.speedCheckImage = Panel("SpeedCheckFlash");
    m.levelFlow.lowSpeedWarning = Panel("LowSpeed");
    m.levelFlow.staywithescortWarning = Panel("StayWithEscort");
    SceneObject& distanceBar = world.CreateObject("DistanceBar");
    distanceBar.SetActive(false);
    m.levelFlow.fillImageofDistance =
        world.CreateObject("DistanceFill", &distanceBar).AddComponent<Image>();
    return m;
  }

  LevelManager& Level(MainManager& m, int level) {
    return *m.missionOffer.Levels[level]->GetComponent<LevelManager>();
  }

  // The player in a car of the game's own kind, as a vehicle pickup leaves it.
  CityCarController& Driving(MainManager& m) {
    SceneObject& car = world.CreateObject("PlayerCar");
    auto* controller = car.AddComponent<CityCarController>();
    controller->canControl = false;
    m.bodies.spawnedMainCar = &car;
    m.bodies.currentState = 1;
    return *controller;
  }

  Timers* timer = nullptr;
};

}  // namespace sc::game::testing
