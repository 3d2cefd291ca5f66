/*
 * Turns presses on the settings buttons into stored choices and immediate changes of volume or
 * picture quality. For a valid index, each handler saves the choice in Preferences, redraws its
 * buttons and changes the live target, which is an audio channel or the device. CheckStatus works
 * from the other end: it redraws the buttons from Preferences each time the panel is enabled. The
 * handlers finish with the back sound, whatever the index was.
 */
#include "game/menus/sounds_graphic_setting.h"

#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "game/common/preferences.h"
#include "game/common/shown.h"
#include "game/menus/sounds_manager.h"

namespace sc::game {

namespace {

constexpr float kMusicOnVolume = 0.65f;
constexpr float kSoundOnVolume = 1;
// The device quality level of each quality button, by button index.
constexpr int kQualityOfButton[] = {2, 3, 4};

void ShowState(const sc::Ref<sc::SceneObject>& on, const sc::Ref<sc::SceneObject>& off, bool isOn) {
  SetShown(on, isOn);
  SetShown(off, !isOn);
}

void SetChannel(sc::AudioSource* channel, float volume) {
  if (channel) channel->volume = volume;
}

}  // namespace

void Sounds_GraphicSetting::CheckStatus() {
  auto prefs = Preferences::Instance(GetWorld());
  // Any volume other than 0 counts as on, so the exact on level does not matter here.
  ShowState(MusicOn, MusicOff, prefs->MusicVolume() != 0);
  ShowState(SoundOn, SoundOff, prefs->SoundVolume() != 0);
  MarkGraphics(prefs->GraphicSelection());
}

void Sounds_GraphicSetting::MarkGraphics(int selected) {
  for (size_t i = 0; i < GraphicsBtn.size(); ++i) {
    // Empty entries and buttons without an Image are passed over, while the index still counts
    // them, so button numbers do not shift.
    if (!GraphicsBtn[i]) continue;
    auto* image = GraphicsBtn[i]->GetComponent<sc::Image>();
    if (!image) continue;
    const bool chosen = static_cast<int>(i) == selected;
    image->SetSprite(chosen ? GraphicSelection : GraphicUnSelection);
    image->color = chosen ? selectedTint : unselectedTint;
  }
}

void Sounds_GraphicSetting::MusicON_OFF(int i) {
  if (i == 0 || i == 1) {
    const float volume = i == 1 ? kMusicOnVolume : 0;
    Preferences::Instance(GetWorld())->MusicVolume(volume);
    ShowState(MusicOn, MusicOff, i == 1);
    if (SoundsManager* sounds = SoundsManager::instance.Get()) {
      SetChannel(sounds->musicSource.Get(), volume);
    }
  }
  // Comes after the store and the channel are updated; the request goes through the audio
  // singleton, which reads Preferences afresh.
  PlayGangSound(Audio_Type::SoundBackScene);
}

void Sounds_GraphicSetting::SoundOn_Off(int i) {
  if (i == 0 || i == 1) {
    const float volume = i == 1 ? kSoundOnVolume : 0;
    Preferences::Instance(GetWorld())->SoundVolume(volume);
    ShowState(SoundOn, SoundOff, i == 1);
    if (SoundsManager* sounds = SoundsManager::instance.Get()) {
      SetChannel(sounds->soundSource.Get(), volume);
    }
  }
  // Played last because SetSound takes its volume from Preferences: the clip starts with the value
  // just written, not the previous one.
  PlayGangSound(Audio_Type::SoundBackScene);
}

void Sounds_GraphicSetting::ChangeGraphics(int i) {
  MarkGraphics(i);
  if (i >= 0 && i <= 2) {
    Preferences::Instance(GetWorld())->GraphicSelection(i);
    if (auto* device = GetWorld().GetService<sc::Device>()) {
      // The range check above keeps the index inside the table: button 0 gives level 2, button 2
      // gives level 4.
      device->SetQualityLevel(kQualityOfButton[i], true);
    }
  }
  PlayGangSound(Audio_Type::SoundBackScene);
}

}  // namespace sc::game
