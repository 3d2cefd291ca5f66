// SoundsManager: the gang city's audio singleton. One music channel and one effect channel;
// every request reads the switches and volumes from Preferences, so a sound the settings
// turned off never starts, and a change in the settings panel takes effect at the next
// sound. A new effect replaces the one playing on the effect channel.
//
// The first instance becomes `instance` and persists across scene loads; a later copy
// destroys its own object. Clips are names (see engine/audio/audio_clip.h).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "game/menus/audio_type.h"

namespace sc::game {

class SoundsManager : public sc::Component {
  SC_COMPONENT(SoundsManager, sc::Component)

 public:
  inline static sc::Ref<SoundsManager> instance;

  sc::Ref<sc::AudioSource> musicSource;
  sc::Ref<sc::AudioSource> soundSource;
  std::string musicBGmm;
  std::vector<std::string> musicBGgp;
  std::string soundNextScene;
  std::string soundBackScene;
  std::string soundLose;
  std::string soundWin;
  std::string soundStart;
  std::string openDoor;
  std::string closeDoor;
  // Entry 0: collect sound; entry 1: spin sound.
  std::vector<sc::Ref<sc::AudioSource>> audioReward;

  void Awake() override;

  void SetAudio(Audio_Type type);
  // `volume` is not used: the stored volume wins.
  void SetMusic(sc::AudioSource* s, const std::string& a, float volume, bool loop);
  void SetMusicMix(sc::AudioSource* s, const std::vector<std::string>& a, float volume, bool loop);
  void SetSound(sc::AudioSource* s, const std::string& a, float volume, bool loop);
  void MixSound(sc::AudioSource* s, const std::vector<std::string>& a, float volume, bool loop);
  void SetAuioCollect();
  void SetaudioSpin();
  void PauseAll();

  static void Describe(sc::TypeBuilder<SoundsManager>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, musicSource);
    SC_FIELD(t, soundSource);
    SC_FIELD(t, musicBGmm);
    SC_FIELD(t, musicBGgp);
    SC_FIELD(t, soundNextScene);
    SC_FIELD(t, soundBackScene);
    SC_FIELD(t, soundLose);
    SC_FIELD(t, soundWin);
    SC_FIELD(t, soundStart);
    SC_FIELD(t, openDoor);
    SC_FIELD(t, closeDoor);
    SC_FIELD(t, audioReward);
    SC_OP(t, SetAudio);
    SC_OP(t, SetAuioCollect);
    SC_OP(t, SetaudioSpin);
    SC_OP(t, PauseAll);
  }

 private:
  void PlayOn(sc::AudioSource* s, const std::string& clip, float volume, bool loop);
  const std::string* EffectClip(Audio_Type type) const;
};

// Plays `type` through the live audio singleton; nothing when there is none.
void PlayGangSound(Audio_Type type);

}  // namespace sc::game
