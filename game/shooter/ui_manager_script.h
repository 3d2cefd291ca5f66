// UIManagerScript: the shooter HUD's controller. It opens the in-game screens (0 pause,
// 1 mission complete, 2 player dead) after a delay in real time, pausing the game under them
// at a time scale of 0.00001 so the screens' own timers still run; the death screen is
// never covered by another. It also shows the headshot banner, counting each headshot once,
// and short popup messages. The banner hides itself; for 5 s after a headshot a second one
// does not count.
//
// The sound button mutes the scene's ear ("isSound" 1) and, pressed again, unmutes it; the
// HUD restores the stored state when it comes up. The look sensitivity drives both of the
// camera's rotation speeds and is kept under "sensitivity"; auto fire under "isAutoFire".
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/core.h"
#include "engine/render/camera_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shooter/arena/arena_player_shooter.h"
#include "packages/character_controller/third_person_camera.h"

namespace sc::game {

class UIManagerScript : public sc::Component {
  SC_COMPONENT(UIManagerScript, sc::Component)

 public:
  static constexpr int kPauseScreen = 0;
  static constexpr int kMissionCompleteScreen = 1;
  static constexpr int kPlayerDeadScreen = 2;
  static constexpr float kPausedTimeScale = 0.00001f;

  inline static sc::Ref<UIManagerScript> Insatnce;

  std::vector<sc::Ref<sc::SceneObject>> Screens;
  std::vector<sc::Ref<sc::SceneObject>> TDMPlayerUI;
  std::vector<sc::Ref<sc::SceneObject>> controllerUI;
  std::vector<sc::Ref<sc::SceneObject>> otherUI;
  std::vector<sc::Ref<sc::SceneObject>> playerUI;
  std::vector<sc::Ref<sc::SceneObject>> soloModeUI;
  bool isGamePause = false;
  sc::Ref<sc::SceneObject> popupDialog;
  sc::Ref<sc::Text> popupText;
  float popupStayTime = 2;  // s
  sc::Ref<sc::SceneObject> headshot;
  sc::Ref<sc::Slider> sensitivityHandler;
  sc::Ref<sc::pkg::ThirdPersonCamera> _vThirdPersonCamera;
  std::vector<std::string> onOffSprites;  // 0 sound off, 1 sound on
  sc::Ref<sc::Image> btnIsMusic;
  std::vector<std::string> autoFireSprites;  // 1 auto fire on
  sc::Ref<sc::Image> btnAutoFireImage;
  sc::Ref<sc::Component> controlFreakCanvas;  // the touch controls, off under the death screen
  sc::Ref<sc::CameraEffect> dieEffect;
  sc::Ref<ArenaPlayerShooter> playerShooter;  // fires by itself while auto fire is on
  sc::Ref<sc::AudioListener> listener;        // the scene's ear, off while the sound is off

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void TriggerScreen(int screenID, float time);
  void TriggerScreenWithoutDelay(int screenID);
  void BtnOnResumeClick();
  void ToSetTimeScle(bool toSet);
  void ToSetOtherUI(bool toSet);
  void ToSetPlayerUI(bool toSet);
  void ToSetTDMPlayerUI(bool toSet);
  void DisableSoloModeOtherUI();
  void TriggerPopUpMessage(std::string message);
  void DisablingPopupDialogue();
  void TriggerHeadshot();
  void ClearHeadshot();
  void BtnOnNextClick();
  void ToSetPLayerSensitivity();
  void ToSetTouchSensitivity(float toSet);
  void OnSoundClick(bool isOnClick);
  void OnAutoFireClick();
  void RefreshAutoFire();

  static void Describe(sc::TypeBuilder<UIManagerScript>& t) {
    SC_STATIC(t, Insatnce);
    SC_FIELD(t, Screens);
    SC_FIELD(t, TDMPlayerUI);
    SC_FIELD(t, controllerUI);
    SC_FIELD(t, otherUI);
    SC_FIELD(t, playerUI);
    SC_FIELD(t, soloModeUI);
    SC_FIELD(t, isGamePause);
    SC_FIELD(t, popupDialog);
    SC_FIELD(t, popupText);
    SC_FIELD(t, popupStayTime);
    SC_FIELD(t, headshot);
    SC_FIELD(t, sensitivityHandler);
    SC_FIELD(t, _vThirdPersonCamera);
    SC_FIELD(t, onOffSprites);
    SC_FIELD(t, btnIsMusic);
    SC_FIELD(t, autoFireSprites);
    SC_FIELD(t, btnAutoFireImage);
    SC_FIELD(t, controlFreakCanvas);
    SC_FIELD(t, dieEffect);
    SC_FIELD(t, playerShooter);
    SC_FIELD(t, listener);
    SC_OP(t, TriggerScreenWithoutDelay);
    SC_OP(t, BtnOnResumeClick);
    SC_OP(t, ToSetTimeScle);
    SC_OP(t, ToSetOtherUI);
    SC_OP(t, ToSetPlayerUI);
    SC_OP(t, ToSetTDMPlayerUI);
    SC_OP(t, DisableSoloModeOtherUI);
    SC_OP(t, TriggerPopUpMessage);
    SC_OP(t, DisablingPopupDialogue);
    SC_OP(t, TriggerHeadshot);
    SC_OP(t, ClearHeadshot);
    SC_OP(t, BtnOnNextClick);
    SC_OP(t, ToSetPLayerSensitivity);
    SC_OP(t, ToSetTouchSensitivity);
    SC_OP(t, OnSoundClick);
    SC_OP(t, OnAutoFireClick);
    SC_OP(t, RefreshAutoFire);
  }

 private:
  sc::Routine OpenScreen(int screenID, float time);
  bool Showing(int screenID) const;
  sc::Routine FadeDeathIn();
  void ShowSound(bool soundOff);
  void SetLookSpeed(float speed);

  bool isHeadshot_ = false;
};

}  // namespace sc::game
