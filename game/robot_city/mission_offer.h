// Mission offers, a part of MainManager: the countdown to the next offer, the offer panel, and
// the start of an accepted mission (its template placed, its own settings applied). The
// running mission and its end are the level flow's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/ui/text.h"

namespace sc::game {

class MainManager;

class MissionOffer {
  SC_PART(MissionOffer)

 public:
  static constexpr float kNextOfferDelay = 30;  // s from a closed complete panel or a no

  explicit MissionOffer(MainManager& owner) : m_(owner) {}

  float missionShowTime = 0;      // s until the next offer
  bool startMissionTime = false;  // the offer countdown runs
  sc::Ref<sc::SceneObject> MissionPanel;
  sc::Ref<sc::Text> MissionHeadingText;
  sc::Ref<sc::Text> MissionDescriptionText;
  std::vector<std::string> MissionsHeadings;      // per level number
  std::vector<std::string> MissionsDescriptions;  // per level number
  sc::Ref<sc::Text> sideMissionObjHolderText;
  std::vector<sc::Ref<sc::SceneObject>> Levels;  // mission templates, per level number
  sc::Ref<sc::SceneObject> LevelParent;

  // The play scene's mission offers; null while no MainManager lives.
  static sc::PartRef<MissionOffer> Live();

  void showMissionPanel();
  void showMissionDescription();
  void yesMission();
  void acceptMission();
  void noMission();
  void denyMission();
  void enableMissionHolder();
  void resetMissionTime(float timeToReset);
  // The offer countdown, each physics tick.
  void TickMissionOffer(float dt);

  static void Describe(sc::TypeBuilder<MissionOffer>& t);

 private:
  MainManager& m_;
};

}  // namespace sc::game
