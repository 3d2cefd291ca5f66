// SoundHandlerScript: the shooter modes' sound service. Music plays on bgSource, effects and
// voice lines as one-shots on otherSource; a "random" sound is one clip of its list drawn
// uniformly. The first instance is Insatnce and keeps the screen awake; a later copy destroys
// its own object. It keeps no state beyond its sources: the headshot sound only plays, the
// match manager has already counted the headshot.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

namespace sc::game {

class SoundHandlerScript : public sc::Component {
  SC_COMPONENT(SoundHandlerScript, sc::Component)

 public:
  inline static sc::Ref<SoundHandlerScript> Insatnce;

  sc::Ref<sc::AudioSource> bgSource;
  sc::Ref<sc::AudioSource> otherSource;
  sc::Ref<sc::AudioSource> danceMusicSource;
  std::string mmBG;
  std::vector<std::string> gameplayBG;
  std::vector<std::string> missionCompleteFailedClips;
  std::vector<std::string> buttonClicks;
  std::string btnPause;
  std::string btnBackSFX;
  std::string btnForwardSFX;
  std::string btnNormalSFX;
  std::string timerTik;
  std::string coinSFX;
  std::string headshotSFX;
  std::string playerDeadSound;
  std::string weaponSwitchSFX;
  std::vector<std::string> dieSFX;
  std::vector<std::string> reloadingVO;
  std::vector<std::string> atGrenadeThrowVO;

  void Awake() override;
  void OnDestroy() override;

  void TriggerMMSelectionBG();
  void TriggerGameplay(int soundID);
  void TriggerWinLoss(int soundID);
  void BtnClickSFX(int id);
  void TriggerBtnPauseSfx();
  void TriggerBackSFX();
  void TriggerForwardSFX();
  void TriggerBtnNormalSFX();
  void TriggerWeaponSwitchSFX();
  void TriggerTimerSFX();
  void CoinsAdOnSFX();
  void TriggerHeadShotSFX();
  void TriggerDieSFX();
  void TriggerPlayerDeadSFX();
  void TriggerReloadingVO();
  void TriggerGrenadeThrowVO();

  static void Describe(sc::TypeBuilder<SoundHandlerScript>& t) {
    SC_STATIC(t, Insatnce);
    SC_FIELD(t, bgSource);
    SC_FIELD(t, otherSource);
    SC_FIELD(t, danceMusicSource);
    SC_FIELD(t, mmBG);
    SC_FIELD(t, gameplayBG);
    SC_FIELD(t, missionCompleteFailedClips);
    SC_FIELD(t, buttonClicks);
    SC_FIELD(t, btnPause);
    SC_FIELD(t, btnBackSFX);
    SC_FIELD(t, btnForwardSFX);
    SC_FIELD(t, btnNormalSFX);
    SC_FIELD(t, timerTik);
    SC_FIELD(t, coinSFX);
    SC_FIELD(t, headshotSFX);
    SC_FIELD(t, playerDeadSound);
    SC_FIELD(t, weaponSwitchSFX);
    SC_FIELD(t, dieSFX);
    SC_FIELD(t, reloadingVO);
    SC_FIELD(t, atGrenadeThrowVO);
    SC_OP(t, TriggerMMSelectionBG);
    SC_OP(t, TriggerGameplay);
    SC_OP(t, TriggerWinLoss);
    SC_OP(t, BtnClickSFX);
    SC_OP(t, TriggerBtnPauseSfx);
    SC_OP(t, TriggerBackSFX);
    SC_OP(t, TriggerForwardSFX);
    SC_OP(t, TriggerBtnNormalSFX);
    SC_OP(t, TriggerWeaponSwitchSFX);
    SC_OP(t, TriggerTimerSFX);
    SC_OP(t, CoinsAdOnSFX);
    SC_OP(t, TriggerHeadShotSFX);
    SC_OP(t, TriggerDieSFX);
    SC_OP(t, TriggerPlayerDeadSFX);
    SC_OP(t, TriggerReloadingVO);
    SC_OP(t, TriggerGrenadeThrowVO);
  }

 private:
  void OneShot(const std::string& clip, float volume = 1);
  void RandomOf(const std::vector<std::string>& clips, float volume = 1);
  void Music(const std::string& clip, bool loop, float volume);
};

}  // namespace sc::game
