// SensitivityHandler: the robot city's in-play settings: the turn sensitivity (for the run
// only, not stored), the steering-wheel toggle of the car's touch controls, and 80 health
// for a rewarded video. audioListenerOnOff silences the scene's "All Audio Sources" while its
// panel is open.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "packages/character_controller/third_person_controller.h"

namespace sc::game {

class SensitivityHandler : public sc::Component {
  SC_COMPONENT(SensitivityHandler, sc::Component)

 public:
  inline static float rotationVal = 4;

  sc::Ref<sc::Slider> SenSlider;
  sc::Ref<sc::SceneObject> SettingPanel;
  sc::Ref<sc::pkg::ThirdPersonController> _player;
  sc::Ref<sc::Toggle> toggleBtn;
  bool isHealthGiven = false;
  sc::Ref<sc::SceneObject> videoPanel;

  void Start() override;

  void SettingButton();
  void SettingClose();
  void Steer();
  void watchVideoForHealth();
  void GiveHealthReward();
  void RewardHealth();
  void dontWatchVideo();
  void HandleSensitivity();

  static void Describe(sc::TypeBuilder<SensitivityHandler>& t) {
    SC_STATIC(t, rotationVal);
    SC_FIELD(t, SenSlider);
    SC_FIELD(t, SettingPanel);
    SC_FIELD(t, _player);
    SC_FIELD(t, toggleBtn);
    SC_FIELD(t, isHealthGiven);
    SC_FIELD(t, videoPanel);
    SC_OP(t, SettingButton);
    SC_OP(t, SettingClose);
    SC_OP(t, Steer);
    SC_OP(t, watchVideoForHealth);
    SC_OP(t, GiveHealthReward);
    SC_OP(t, RewardHealth);
    SC_OP(t, dontWatchVideo);
    SC_OP(t, HandleSensitivity);
  }
};

class audioListenerOnOff : public sc::Component {
  SC_COMPONENT(audioListenerOnOff, sc::Component)

 public:
  sc::Ref<sc::SceneObject> tempAudio;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sc::game
