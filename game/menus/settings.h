// Settings: the robot city's settings panel (menu and play scene). Music and sound sliders in
// percent, stored as fractions in "music" and "sound", and three car-control buttons stored in
// "controls" that choose the car package's touch steering (0 buttons, 1 wheel, 2 tilt).
// Opening the panel creates the three keys where they are absent (0.5, 0.5, 0).
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace sc::game {

class Settings : public sc::Component {
  SC_COMPONENT(Settings, sc::Component)

 public:
  sc::Ref<sc::Slider> musicSlider;
  sc::Ref<sc::Slider> soundSlider;
  sc::Ref<sc::Text> musicSliderText;
  sc::Ref<sc::Text> soundSliderText;
  // The highlight of each control mode, by the "controls" value.
  std::vector<sc::Ref<sc::SceneObject>> controlsButtons;
  sc::Ref<sc::AudioSource> bgMusicAudioSource;
  // Null entries are skipped.
  std::vector<sc::Ref<sc::AudioSource>> soundAudioSource;

  void OnEnable() override;

  void changeMusic();
  void changeSound();
  void changeControls(int temp);
  // 0..1 to 0..100; anything else logs an error and gives -1.
  float ConvertToPercentage(float value);
  // 1..100 to 0.01..1; anything else logs an error and gives -1.
  float ConvertToFraction(float value);

  static void Describe(sc::TypeBuilder<Settings>& t) {
    SC_FIELD(t, musicSlider);
    SC_FIELD(t, soundSlider);
    SC_FIELD(t, musicSliderText);
    SC_FIELD(t, soundSliderText);
    SC_FIELD(t, controlsButtons);
    SC_FIELD(t, bgMusicAudioSource);
    SC_FIELD(t, soundAudioSource);
    SC_OP(t, changeMusic);
    SC_OP(t, changeSound);
    SC_OP(t, changeControls);
    SC_OP(t, ConvertToPercentage);
    SC_OP(t, ConvertToFraction);
  }

 private:
  // Puts the stored level (or 0.5, stored) on the slider and returns the slider's percent.
  float ShowStored(std::string_view key, sc::Slider* slider, sc::Text* text);
  void SetSoundVolumes(float volume);
  void ShowControls(int mode);
};

}  // namespace sc::game
