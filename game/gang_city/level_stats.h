// LevelStats: the record of one gang-city level, a component on the level's root.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc::game {

class LevelStats : public sc::Component {
  SC_COMPONENT(LevelStats, sc::Component)

 public:
  // The last one that started.
  inline static sc::Ref<LevelStats> instance;

  int EnemySpwanCount = 0;
  int LevelReward = 0;
  // Entry 0: the length in seconds of the intro of story level 2.
  std::vector<float> scenesTime;
  sc::Ref<sc::SceneObject> PlayerspawnPoints;
  std::string missionObject;
  std::vector<sc::Ref<sc::SceneObject>> DisableObject;
  bool Level_1 = false;

  void Start() override { instance = this; }
  void OnEnable() override;

  static void Describe(sc::TypeBuilder<LevelStats>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, EnemySpwanCount);
    SC_FIELD(t, LevelReward);
    SC_FIELD(t, scenesTime);
    SC_FIELD(t, PlayerspawnPoints);
    SC_FIELD(t, missionObject);
    SC_FIELD(t, DisableObject);
    SC_FIELD(t, Level_1);
  }
};

}  // namespace sc::game
