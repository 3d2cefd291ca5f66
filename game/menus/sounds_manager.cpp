/*
 * Plays music and effects on two channels. A request comes in through PlayGangSound or SetAudio,
 * which maps the type to a clip or a list of clips. The method for that kind of sound then checks
 * its switch in Preferences and hands the clip with the stored volume to PlayOn, which loads and
 * starts the channel. The reward sounds take a separate way: they start their own sources without
 * consulting Preferences. Until Awake has set the instance, PlayGangSound does nothing.
 */
#include "game/menus/sounds_manager.h"

#include "engine/core/log.h"
#include "game/common/preferences.h"

namespace sc::game {

void SoundsManager::Awake() {
  if (instance && instance.Get() != this) {
    // Removes the whole object, not just this component, and returns before `instance` is touched,
    // so the first manager stays in charge.
    GetWorld().Destroy(&Object());
    return;
  }
  instance = this;
  GetWorld().MarkPersistent(Object());
}

void SoundsManager::SetAudio(Audio_Type type) {
  switch (type) {
    case Audio_Type::BGmm:
      sc::Log::Info("MainMenuMusic");
      SetMusic(musicSource.Get(), musicBGmm, 1, true);
      return;
    case Audio_Type::BGgp:
      SetMusicMix(musicSource.Get(), musicBGgp, 1, true);
      return;
    default:
      break;
  }
  // Reached by types other than the two music ones; a type without an effect clip gives null and
  // plays nothing.
  if (const std::string* clip = EffectClip(type)) SetSound(soundSource.Get(), *clip, 1, false);
}

// The pointer leads into this component's own fields, so it is good only as long as the component
// lives; null means that the type has no effect clip.
const std::string* SoundsManager::EffectClip(Audio_Type type) const {
  switch (type) {
    case Audio_Type::SoundNextScene:
      return &soundNextScene;
    case Audio_Type::SoundBackScene:
      return &soundBackScene;
    case Audio_Type::SoundLose:
      return &soundLose;
    case Audio_Type::SoundWin:
      return &soundWin;
    case Audio_Type::SoundStart:
      return &soundStart;
    case Audio_Type::openDoor:
      return &openDoor;
    case Audio_Type::closeDoor:
      return &closeDoor;
    default:
      return nullptr;
  }
}

void SoundsManager::PlayOn(sc::AudioSource* s, const std::string& clip, float volume, bool loop) {
  if (!s) return;
  // Clip, volume and loop are set before Play so that the sound starts with them.
  s->clip = clip;
  s->volume = volume;
  s->loop = loop;
  s->Play();
}

// Any non-zero music switch plays, while the effects play only for exactly 1.
void SoundsManager::SetMusic(sc::AudioSource* s, const std::string& a, float, bool loop) {
  auto prefs = Preferences::Instance(GetWorld());
  if (prefs->Music() != 0) PlayOn(s, a, prefs->MusicVolume(), loop);
}

void SoundsManager::SetMusicMix(sc::AudioSource* s, const std::vector<std::string>& a, float,
                                bool loop) {
  auto prefs = Preferences::Instance(GetWorld());
  // An empty list has to be turned away before the draw, since it has no valid index.
  if (prefs->Music() != 1 || a.empty()) return;
  // The upper bound passed is the list's size, so this relies on Range leaving it out: three clips
  // give 0, 1 or 2.
  const int pick = GetWorld().Rng().Range(0, static_cast<int>(a.size()));
  PlayOn(s, a[static_cast<size_t>(pick)], prefs->MusicVolume(), loop);
}

void SoundsManager::SetSound(sc::AudioSource* s, const std::string& a, float, bool loop) {
  auto prefs = Preferences::Instance(GetWorld());
  if (prefs->Sound() == 1) PlayOn(s, a, prefs->SoundVolume(), loop);
}

void SoundsManager::MixSound(sc::AudioSource* s, const std::vector<std::string>& a, float,
                             bool loop) {
  auto prefs = Preferences::Instance(GetWorld());
  if (prefs->Sound() != 1 || a.empty()) return;
  const int pick = GetWorld().Rng().Range(0, static_cast<int>(a.size()));
  PlayOn(s, a[static_cast<size_t>(pick)], prefs->SoundVolume(), loop);
}

void SoundsManager::SetAuioCollect() {
  if (!audioReward.empty() && audioReward[0]) audioReward[0]->Play();
}

void SoundsManager::SetaudioSpin() {
  // The spin sound is the second entry, so the list needs at least two.
  if (audioReward.size() > 1 && audioReward[1]) audioReward[1]->Play();
}

void SoundsManager::PauseAll() {
  if (soundSource) soundSource->Pause();
}

void PlayGangSound(Audio_Type type) {
  if (SoundsManager* sounds = SoundsManager::instance.Get()) sounds->SetAudio(type);
}

}  // namespace sc::game
