/*
 * Keeps the panel's widgets, the audio sources and the stored preferences in step. On opening,
 * values go from the preferences to the sliders, labels and sources; a change by the player goes
 * from the slider to the sources and then into the store. Sliders and labels work in percent, the
 * sources and the store in fractions, and the two Convert methods translate between them. The
 * control mode is a stored int that picks both the highlighted button and the car's input mode.
 */
#include "game/menus/settings.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "packages/car_physics/car_settings.h"

namespace sc::game {

namespace {

constexpr std::string_view kMusic = PrefKey("music").name;
constexpr std::string_view kSound = PrefKey("sound").name;
constexpr std::string_view kControls = PrefKey("controls").name;
constexpr int kControlModes = 3;

void WritePercent(sc::Text* text, float percent) {
  // The cast drops the fraction instead of rounding: 49.9 is shown as 49.
  if (text) text->SetText(std::to_string(static_cast<int>(percent)));
}

}  // namespace

float Settings::ConvertToPercentage(float value) {
  // NaN fails both comparisons, so it ends in the error branch too.
  if (value >= 0 && value <= 1) return value * 100;
  sc::Log::Error("Input value should be in the range [0, 1]");
  return -1;
}

float Settings::ConvertToFraction(float value) {
  if (value >= 1 && value <= 100) return value / 100;
  sc::Log::Error("Input value should be in the range [1, 100]");
  return -1;
}

float Settings::ShowStored(std::string_view key, sc::Slider* slider, sc::Text* text) {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  float percent = 50;
  if (prefs.HasKey(key)) {
    percent = ConvertToPercentage(prefs.GetFloat(key));
  } else {
    // Writes the fraction that matches the 50 percent set above; the two defaults have to change
    // together.
    prefs.SetFloat(key, 0.5f);
  }
  if (slider) {
    // Set without notifying, so that merely opening the panel does not count as a change by the
    // player.
    slider->SetValueWithoutNotify(percent);
    // Read back so that the label and the caller get the value the slider really holds, not the
    // one asked for.
    percent = slider->GetValue();
  }
  WritePercent(text, percent);
  return percent;
}

void Settings::OnEnable() {
  float music = ShowStored(kMusic, musicSlider.Get(), musicSliderText.Get());
  if (bgMusicAudioSource) bgMusicAudioSource->volume = ConvertToFraction(music);
  float sound = ShowStored(kSound, soundSlider.Get(), soundSliderText.Get());
  SetSoundVolumes(ConvertToFraction(sound));
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  if (!prefs.HasKey(kControls)) prefs.SetInt(kControls, 0);
  ShowControls(prefs.GetInt(kControls));
}

void Settings::SetSoundVolumes(float volume) {
  // One slider drives all the effect sources, so they share a single volume.
  for (const auto& source : soundAudioSource) {
    if (source) source->volume = volume;
  }
}

// A mode outside the three buttons shows none and leaves the steering as it is.
void Settings::ShowControls(int mode) {
  SetShownAll(controlsButtons, false);
  if (mode < 0 || mode >= kControlModes) return;
  // The button list may be shorter than the number of modes; the steering below is then still set,
  // only without a highlight.
  if (static_cast<size_t>(mode) < controlsButtons.size()) {
    SetShown(controlsButtons[static_cast<size_t>(mode)], true);
  }
  // The stored number is cast straight to the enum, so the enum's values, the button order and
  // saved "controls" values have to stay in agreement.
  sc::pkg::GetCarSettings(GetWorld()).mobileInputMode = static_cast<sc::pkg::MobileInputMode>(mode);
}

void Settings::changeControls(int temp) {
  sc::GetPrefs(GetWorld()).SetInt(kControls, temp);
  ShowControls(temp);
}

void Settings::changeMusic() {
  if (!musicSlider) return;
  const float percent = musicSlider->GetValue();
  const sc::Volume volume = ConvertToFraction(percent);
  if (bgMusicAudioSource) bgMusicAudioSource->volume = volume;
  // Stores what the source holds after the assignment, or the computed volume when there is no
  // source. A slider at 30 gives 0.3, which ShowStored turns back into 30.
  sc::GetPrefs(GetWorld())
      .SetFloat(kMusic, bgMusicAudioSource ? bgMusicAudioSource->volume : volume);
  WritePercent(musicSliderText.Get(), percent);
}

void Settings::changeSound() {
  if (!soundSlider) return;
  const float percent = soundSlider->GetValue();
  const sc::Volume volume = ConvertToFraction(percent);
  SetSoundVolumes(volume);
  // The sources were all given the same volume, so the first can stand for the rest; if it is
  // missing, the computed volume is stored instead.
  const bool first = !soundAudioSource.empty() && soundAudioSource[0];
  sc::GetPrefs(GetWorld()).SetFloat(kSound, first ? soundAudioSource[0]->volume : volume);
  WritePercent(soundSliderText.Get(), percent);
}

}  // namespace sc::game
