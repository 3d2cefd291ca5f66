// The settings of one mission, on the root of its template: which HUD bars, timer and
// vehicle the mission uses. Plain data; MainManager reads it when the mission starts.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

class LevelManager : public sc::Component {
  SC_COMPONENT(LevelManager, sc::Component)

 public:
  bool haveSpawnPosition = false;  // put the car at the level's spawn position
  bool transformToCar = false;     // a driven mission: the player starts in the car
  bool isTimeMission = false;
  float timeForMission = 0;  // s
  bool showCoinBar = false;
  bool showScoreBar = false;
  bool showTargetDistance = false;
  bool offAiTraffic = false;
  std::vector<sc::Ref<sc::SceneObject>> objstoDisable;  // hidden when level 5's goal is reached

  static void Describe(sc::TypeBuilder<LevelManager>& t) {
    SC_FIELD(t, haveSpawnPosition);
    SC_FIELD(t, transformToCar);
    SC_FIELD(t, isTimeMission);
    SC_FIELD(t, timeForMission);
    SC_FIELD(t, showCoinBar);
    SC_FIELD(t, showScoreBar);
    SC_FIELD(t, showTargetDistance);
    SC_FIELD(t, offAiTraffic);
    SC_FIELD(t, objstoDisable);
  }
};

}  // namespace sc::game
