// The small panels and markers of the mission flow: the offer panel's set-up, the victory
// and complete panels, the first-session buttons, and the escort's arrival confetti.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

// On the mission offer panel: when it opens, shows and hides what the offer needs and fills
// the mission texts.
class missionpanelscript : public sc::Component {
  SC_COMPONENT(missionpanelscript, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> thingstoOFF;       // shown when the panel opens
  std::vector<sc::Ref<sc::SceneObject>> OtherPanelstoOff;  // hidden when the panel opens

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<missionpanelscript>& t) {
    SC_FIELD(t, thingstoOFF);
    SC_FIELD(t, OtherPanelstoOff);
  }
};

class VictoryScreenHandler : public sc::Component {
  SC_COMPONENT(VictoryScreenHandler, sc::Component)

 public:
  static constexpr float kNextOfferDelay = 30;

  sc::Ref<sc::Text> coinsEarnedText;
  sc::Ref<sc::Text> diamondEarnedText;

  void OnEnable() override;
  void UpdateVictoryPanelStats();
  void OnVictoryPanelNextBtnClick();

  static void Describe(sc::TypeBuilder<VictoryScreenHandler>& t) {
    SC_FIELD(t, coinsEarnedText);
    SC_FIELD(t, diamondEarnedText);
    SC_OP(t, UpdateVictoryPanelStats);
    SC_OP(t, OnVictoryPanelNextBtnClick);
  }
};

// Brings the complete panel's parts in one after another: before each, a wait (the first
// included); then the part shows and eases (in-out-back, 0.5 s) to the world position and
// the local scale of its `_pos` entry.
class CompletePanel : public sc::Component {
  SC_COMPONENT(CompletePanel, sc::Component)

 public:
  static constexpr float kTweenTime = 0.5f;

  std::vector<sc::Ref<sc::SceneObject>> objects;
  std::vector<sc::Ref<sc::SceneObject>> _pos;  // per entry: where it ends and how large
  float time = 0.5f;                           // scaled s before each entry

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<CompletePanel>& t) {
    SC_FIELD(t, objects);
    SC_FIELD(t, _pos);
    SC_FIELD(t, time);
  }

 private:
  sc::Routine BringIn();
  void EaseTo(sc::SceneObject& part, const sc::SceneObject& place);
};

// The first completion of a player's life gets its own buttons.
class LevelCompleteBtnManager : public sc::Component {
  SC_COMPONENT(LevelCompleteBtnManager, sc::Component)

 public:
  sc::Ref<sc::SceneObject> firstSessionBtnPanel;
  sc::Ref<sc::SceneObject> commonBtnPanel;

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<LevelCompleteBtnManager>& t) {
    SC_FIELD(t, firstSessionBtnPanel);
    SC_FIELD(t, commonBtnPanel);
  }
};

// Where the escorted president arrives: confetti.
class TriggerPresident : public sc::Component {
  SC_COMPONENT(TriggerPresident, sc::Component)

 public:
  sc::Ref<sc::SceneObject> confetti;

  void OnTriggerEnter(sc::Collider& other) override;
  void EnableWinPopUp() {}

  static void Describe(sc::TypeBuilder<TriggerPresident>& t) {
    SC_FIELD(t, confetti);
    SC_OP(t, EnableWinPopUp);
  }
};

// Remembers in "openworld" the level of the zone the player walks into.
class TriggerToPlayLevel : public sc::Component {
  SC_COMPONENT(TriggerToPlayLevel, sc::Component)

 public:
  inline static sc::Ref<TriggerToPlayLevel> instance;

  int LevelNum = 0;

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<TriggerToPlayLevel>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, LevelNum);
  }
};

}  // namespace sc::game
