// Sounds_GraphicSetting: the gang city's settings panel. The music and sound buttons store
// the volumes in Preferences (on: music 0.65, sound 1; off: 0) and set them on the audio
// singleton's channels at once, so what already plays goes quiet or loud with them; the three
// quality buttons store their index and switch the device's quality level (4, 3, 2).
// Without the audio singleton the panel still stores its choices.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"

namespace sc::game {

class Sounds_GraphicSetting : public sc::Component {
  SC_COMPONENT(Sounds_GraphicSetting, sc::Component)

 public:
  sc::Ref<sc::SceneObject> MusicOn;
  sc::Ref<sc::SceneObject> MusicOff;
  sc::Ref<sc::SceneObject> SoundOn;
  sc::Ref<sc::SceneObject> SoundOff;
  // Index 0..2; the sprite goes on the Image of each button's object.
  std::vector<sc::Ref<sc::Button>> GraphicsBtn;
  std::string GraphicSelection;
  std::string GraphicUnSelection;
  // Our sprites are flat: the tint is what tells the chosen button from the others.
  sc::Color selectedTint{0.18f, 0.75f, 0.31f, 1};
  sc::Color unselectedTint{0.18f, 0.44f, 0.69f, 1};

  void OnEnable() override { CheckStatus(); }

  void MusicON_OFF(int i);
  void SoundOn_Off(int i);
  void ChangeGraphics(int i);
  void CheckStatus();

  static void Describe(sc::TypeBuilder<Sounds_GraphicSetting>& t) {
    SC_FIELD(t, MusicOn);
    SC_FIELD(t, MusicOff);
    SC_FIELD(t, SoundOn);
    SC_FIELD(t, SoundOff);
    SC_FIELD(t, GraphicsBtn);
    SC_FIELD(t, GraphicSelection);
    SC_FIELD(t, GraphicUnSelection);
    SC_FIELD(t, selectedTint);
    SC_FIELD(t, unselectedTint);
    SC_OP(t, MusicON_OFF);
    SC_OP(t, SoundOn_Off);
    SC_OP(t, ChangeGraphics);
    SC_OP(t, CheckStatus);
  }

 private:
  void MarkGraphics(int selected);
};

}  // namespace sc::game
