// The story call once it is answered: the brother's meeting, the boss's call and the fade
// that ends it, and the intro of story level 2.
#include "engine/core/world.h"
#include "game/common/shown.h"
#include "game/gang_city/game_manager.h"
#include "game/gang_city/level_stats.h"
#include "game/menus/gang_play_scene.h"

namespace sc::game {

namespace {

constexpr float kLowMusic = 0.2f;
constexpr float kNormalMusic = 0.65f;

void PlayState(const sc::Ref<sc::SceneObject>& object, const std::string& state) {
  if (!object) return;
  if (sc::Animator* anim = object->GetComponent<sc::Animator>()) anim->Play(state);
}

}  // namespace

void GameManager::acceptCall() {
  SetMusicVolume(kLowMusic);
  if (PlayerBroScene) {
    AcceptBrotherCall();
  } else {
    AcceptBossCall();
  }
}

void GameManager::AcceptBrotherCall() {
  countDown = false;
  // Used up here, so a later accepted call goes to the boss branch unless `Activatecall` sets it
  // again.
  PlayerBroScene = false;
  CutSceneConversationBro = true;
  SetShown(conversationScreen, true);
  SetShown(_playerTpos_1, false);
  SetShown(_playerTpos_2, true);
  SetShown(playerCanvas, false);
  SetShown(playerCarCanvas, false);
  SetShown(pauseBtn, false);
  SetShown(MiniMap, false);
  SetShown(brotherMeetScene, true);
  if (_BroAnim) {
    if (sc::Animator* anim = _BroAnim->GetComponent<sc::Animator>())
      anim->SetBool("PhoneCall", true);
  }
  PlayState(_playerVehicleCam, "CameraAnim");
  PlayState(_playerTpos_2, "Phone Call 1");
}

void GameManager::AcceptBossCall() {
  SetShown(BossMeetNavigateSign, true);
  CutSceneConversation = false;
  if (playerAnim) playerAnim->SetBool("PhoneCall", true);
  // The copy is kept in `b` because `EndBossCall` has to destroy it when the call ends.
  if (firstCutSceneCam) b = &GetWorld().Instantiate(*firstCutSceneCam);
  SetShownAll(Disabl_EnableObjects, false);
  SetShown(conversationScreen, true);
  countDown = false;
}

void GameManager::DestroyCutScene() { StartRoutine(EndBossCall()); }

sc::Routine GameManager::EndBossCall() {
  if (FadingImageAnim) FadingImageAnim->Play("ImageFadeIn");
  // Gives the fade-in time to play before the scene is swapped below.
  co_await sc::WaitForSeconds(2);
  if (b) GetWorld().Destroy(b.Get());
  b = nullptr;
  SetMusicVolume(kNormalMusic);
  SetShownAll(Disabl_EnableObjects, true);
  if (FadingImageAnim) FadingImageAnim->Play("ImageFadeOut");
  // Hiding every root first means entry 1 is switched on afresh, which runs
  // `LevelStats::OnEnable`; if its `Level_1` is set, the objective appears and the music goes from
  // 0.65 back to 0.2.
  SetShownAll(_LevelStats, false);
  if (_LevelStats.size() > 1) SetShown(_LevelStats[1], true);
  if (_Player && playerPosForSecondScene) {
    // Detached first, so that no parent carries the player along or hides him after the move.
    _Player->SetParent(nullptr);
    _Player->SetPosition(playerPosForSecondScene->Position());
  }
  LevelsDesign* design = LevelsDesign::instance.Get();
  if (_PlayerCar && design && design->bossLevelObjects.carPos) {
    const sc::SceneObject& marker = *design->bossLevelObjects.carPos;
    // Switched off around the jump, so the car's components are disabled while it is moved and
    // enabled again at the marker.
    _PlayerCar->SetActive(false);
    _PlayerCar->SetPositionAndRotation(marker.Position(), marker.Rotation());
    _PlayerCar->SetActive(true);
  }
}

void GameManager::EnableObjects(float seconds) {
  StartRoutine(LevelTwoIntro(StatsOf(level_), seconds));
}

// With `seconds` at 10, the conversation closes at 13 seconds and the objective appears at 15. A
// null `stats` still ends the conversation and restores the music, but skips the player's move and
// the objective.
sc::Routine GameManager::LevelTwoIntro(sc::Ref<LevelStats> stats, float seconds) {
  co_await sc::WaitForSeconds(seconds);
  co_await sc::WaitForSeconds(3);
  SetShown(conversationScreen, false);
  if (animScene) GetWorld().Destroy(animScene.Get());
  SetMusicVolume(kNormalMusic);
  if (!stats) co_return;
  SetShownAll(stats->DisableObject, true);
  if (_Player && stats->PlayerspawnPoints) {
    _Player->SetPosition(stats->PlayerspawnPoints->Position());
  }
  co_await sc::WaitForSeconds(2);
  // The level root can be destroyed during the wait, so the reference is tested again before its
  // text is read.
  if (!stats) co_return;
  SetShown(ObjectivePanel, true);
  if (ObjectiveText) ObjectiveText->SetText(stats->missionObject);
}

}  // namespace sc::game
