// The small pieces of a gang-city scene: EnableGamePlay switches the scene's content on and
// starts its music, LevelsDesign holds the scene references of the special levels, and
// LevelModes is a level's trigger (leaving the ATM level's trigger hides its instructions).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class EnableGamePlay : public sc::Component {
  SC_COMPONENT(EnableGamePlay, sc::Component)

 public:
  sc::Ref<sc::SceneObject> EnableScene;
  std::vector<sc::Ref<sc::SceneObject>> EnableObjects;
  // A template, spawned on the first frame.
  sc::Ref<sc::SceneObject> GamePlayData;
  // In a menu: no play music.
  bool mainMenu = false;
  // Music muted: no play music, music volume 0.
  bool BetaM = false;

  void Start() override;
  void GamPlaySound();

  static void Describe(sc::TypeBuilder<EnableGamePlay>& t) {
    SC_FIELD(t, EnableScene);
    SC_FIELD(t, EnableObjects);
    SC_FIELD(t, GamePlayData);
    SC_FIELD(t, mainMenu);
    SC_FIELD(t, BetaM);
    SC_OP(t, GamPlaySound);
  }
};

// The scene references of the special levels, for the gang-city code.
struct ATM_Objects {
  sc::Ref<sc::Image> imageFillerATM_Hack;
  sc::Ref<sc::Text> progressText;
  sc::Ref<sc::SceneObject> ATM_Instruction;
  sc::Ref<sc::SceneObject> FillerObject;
  sc::Ref<sc::Text> conversationText;
  sc::Ref<sc::SceneObject> ATM_HackText;
  sc::Ref<sc::SceneObject> ATM_StealCon;
  sc::Ref<sc::SceneObject> money;
  sc::Ref<sc::Text> HackAmountText;
  sc::Ref<sc::SceneObject> Indication;
  sc::Ref<sc::SceneObject> carPos;
  sc::Ref<sc::SceneObject> policePos;
  std::string AudioClipAfterHack;
  sc::Ref<sc::SceneObject> AtmBoxTrigger;
  std::string policeAlerttring;
  sc::Ref<sc::Text> policeAlertText;
  sc::Ref<sc::SceneObject> policeAlertObjective;
  sc::Ref<sc::SceneObject> TrigeerCollider;
};

struct BossLevel {
  sc::Ref<sc::SceneObject> cutScene;
  sc::Ref<sc::SceneObject> cutScene_2;
  std::string AudioForIntro;
  std::string AudioForStoryDialogue;
  sc::Ref<sc::AudioSource> AudioSource;
  sc::Ref<sc::SceneObject> Indication;
  sc::Ref<sc::SceneObject> carPos;
};

struct ClubLevel {
  sc::Ref<sc::SceneObject> playerPos;
  sc::Ref<sc::SceneObject> objectiveAfterCS;
  sc::Ref<sc::Text> objectiveText;
  std::string objectiveDialogue;
  sc::Ref<sc::SceneObject> Indication;
  sc::Ref<sc::SceneObject> carPos;
};

class LevelsDesign : public sc::Component {
  SC_COMPONENT(LevelsDesign, sc::Component)

 public:
  inline static sc::Ref<LevelsDesign> instance;

  ATM_Objects AtmHackObjects;
  BossLevel bossLevelObjects;
  ClubLevel club_level;
  sc::Ref<sc::SceneObject> arrowsOnATM;

  void Awake() override { instance = this; }

  static void Describe(sc::TypeBuilder<LevelsDesign>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, arrowsOnATM);
  }
};

enum class GameMode {
  Default,
  ATM,
  PlayerExit_In,
  carStop,
  carStop1,
  carStop2,
  carStop3,
  carStop4,
  carStop5,
  carStop6,
  carStop7,
  carStop8,
  bossLevel,
  ClubLevel,
};

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::GameMode, "Default", "ATM", "PlayerExit_In", "carStop", "carStop1",
              "carStop2", "carStop3", "carStop4", "carStop5", "carStop6", "carStop7", "carStop8",
              "bossLevel", "ClubLevel");

namespace sc::game {

class LevelModes : public sc::Component {
  SC_COMPONENT(LevelModes, sc::Component)

 public:
  inline static sc::Ref<LevelModes> instance;

  sc::Ref<LevelsDesign> LDscript;
  sc::Ref<sc::SceneObject> player;
  // The player's enter and exit positions.
  std::vector<sc::Ref<sc::SceneObject>> AddPlayerPos;
  GameMode SelectGameMode = GameMode::Default;
  bool isATMInstruct = false;
  bool isBossLevel = false;
  std::string ModeLevel;

  void Start() override { instance = this; }
  void OnTriggerExit(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<LevelModes>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, LDscript);
    SC_FIELD(t, player);
    SC_FIELD(t, AddPlayerPos);
    SC_FIELD(t, SelectGameMode);
    SC_FIELD(t, isATMInstruct);
    SC_FIELD(t, isBossLevel);
    SC_FIELD(t, ModeLevel);
  }
};

}  // namespace sc::game
