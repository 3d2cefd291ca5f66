/*
 * Plays the shooter's sounds through two channels: Music replaces what bgSource plays, while
 * OneShot layers effects on otherSource. The public triggers mostly pick a clip and a volume and
 * leave the checks to these helpers, so an unset clip or a missing or inactive source means
 * silence. TriggerPlayerDeadSFX and TriggerWinLoss also switch the music source off and on, which
 * ties them together.
 */
#include "game/shooter/sound_handler_script.h"

namespace sc::game {

void SoundHandlerScript::Awake() {
  if (Insatnce && Insatnce.Get() != this) {
    GetWorld().Destroy(&Object());
    return;
  }
  Insatnce = this;
}

void SoundHandlerScript::OnDestroy() {
  // A later copy destroying itself leaves the registered instance in place.
  if (Insatnce.Get() == this) Insatnce = nullptr;
}

void SoundHandlerScript::OneShot(const std::string& clip, float volume) {
  if (otherSource && !clip.empty() && otherSource->IsActiveAndEnabled()) {
    otherSource->PlayOneShot(clip, volume);
  }
}

void SoundHandlerScript::RandomOf(const std::vector<std::string>& clips, float volume) {
  if (clips.empty()) return;
  // Range leaves out its upper bound, so the size itself is never drawn; the empty list was ruled
  // out above.
  OneShot(
      clips[static_cast<std::size_t>(GetWorld().Rng().Range(0, static_cast<int>(clips.size())))],
      volume);
}

void SoundHandlerScript::Music(const std::string& clip, bool loop, float volume) {
  if (!bgSource || clip.empty() || !bgSource->IsActiveAndEnabled()) return;
  bgSource->clip = clip;
  bgSource->loop = loop;
  bgSource->volume = volume;
  bgSource->Play();
}

void SoundHandlerScript::TriggerMMSelectionBG() { Music(mmBG, true, 0.5f); }

void SoundHandlerScript::TriggerGameplay(int soundID) {
  if (soundID < 0 || soundID >= static_cast<int>(gameplayBG.size())) return;
  Music(gameplayBG[static_cast<std::size_t>(soundID)], true, 0.5f);
}

void SoundHandlerScript::TriggerWinLoss(int soundID) {
  if (!bgSource) return;
  // Music refuses a disabled source, and the player's death disables this one, so it must be
  // enabled before the result clip can play.
  bgSource->SetEnabled(true);
  bgSource->Stop();
  if (otherSource) otherSource->Stop();
  // Checked after the stops, so an id without a clip still silences the match.
  if (soundID < 0 || soundID >= static_cast<int>(missionCompleteFailedClips.size())) return;
  // Passing the source's own volume keeps the level the last music set.
  Music(missionCompleteFailedClips[static_cast<std::size_t>(soundID)], false, bgSource->volume);
}

void SoundHandlerScript::BtnClickSFX(int id) {
  if (id >= 0 && id < static_cast<int>(buttonClicks.size())) {
    OneShot(buttonClicks[static_cast<std::size_t>(id)]);
  }
}

void SoundHandlerScript::TriggerBtnPauseSfx() { OneShot(btnPause); }
void SoundHandlerScript::TriggerBackSFX() { OneShot(btnBackSFX); }
void SoundHandlerScript::TriggerForwardSFX() { OneShot(btnForwardSFX); }
void SoundHandlerScript::TriggerBtnNormalSFX() { OneShot(btnNormalSFX); }
void SoundHandlerScript::TriggerWeaponSwitchSFX() { OneShot(weaponSwitchSFX); }
void SoundHandlerScript::TriggerTimerSFX() { OneShot(timerTik); }
// The random volume varies the coin sound, which CountCoinsUp repeats at every step.
void SoundHandlerScript::CoinsAdOnSFX() { OneShot(coinSFX, GetWorld().Rng().Range(0.3f, 1.0f)); }

// Full volume for the one-shot itself; the effects settle back to half afterwards.
void SoundHandlerScript::TriggerHeadShotSFX() {
  if (otherSource) otherSource->volume = 1.0f;
  OneShot(headshotSFX);
  if (otherSource) otherSource->volume = 0.5f;
}

void SoundHandlerScript::TriggerDieSFX() { RandomOf(dieSFX); }

void SoundHandlerScript::TriggerPlayerDeadSFX() {
  // Background music requested after this is ignored until the source is enabled again, as
  // TriggerWinLoss does.
  if (bgSource) bgSource->SetEnabled(false);
  OneShot(playerDeadSound);
}

void SoundHandlerScript::TriggerReloadingVO() { RandomOf(reloadingVO); }
void SoundHandlerScript::TriggerGrenadeThrowVO() { RandomOf(atGrenadeThrowVO); }

}  // namespace sc::game
