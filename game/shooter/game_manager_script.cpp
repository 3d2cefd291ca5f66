/*
 * Lays out a shooter match from the mode in the settings holder, then answers the events of play.
 * Awake subscribes to the player's Health, and Start picks one branch of the layout and fills the
 * texts. From there SetEnemyCounter compares the kill total, which other code raises, with the
 * target taken from the solo handler. HUD and sound are reached through their static instances,
 * and a missing one just skips its step.
 */
#include "game/shooter/game_manager_script.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/enemies/di_system.h"
#include "game/shooter/combat_numbers.h"
#include "game/shooter/headshot_count.h"
#include "game/shooter/match_manager_steps.h"
#include "game/shooter/mm_stats_holder.h"
#include "game/shooter/solo_mode_handler_script.h"
#include "game/shooter/sound_handler_script.h"
#include "game/shooter/ui_manager_script.h"

namespace sc::game {

namespace {

// These must match the numbers stored in selectedMode of the settings holder.
constexpr int kSolo = 0;
constexpr int kTeamDeathmatch = 1;
constexpr int kFreeForAll = 2;

}  // namespace

// Without a player, or a Health on it, this stops before subscribing. playerHealth_ then stays
// empty, which OnDestroy reads as nothing to undo.
void GameManagerScript::Awake() {
  if (!player) return;
  playerHealth_ = player->GetComponent<sc::pkg::Health>();
  if (!playerHealth_) return;
  // The handler captures a Ref rather than the bare pointer, so it can test that the manager still
  // exists before calling it.
  sc::Ref<GameManagerScript> self = this;
  playerDeadToken_ = playerHealth_->onDead.Subscribe([self](sc::SceneObject*) {
    if (self) self->PlayerDied();
  });
  // A hit on the player from someone out of view shows an arrow towards them.
  playerHurtToken_ = playerHealth_->onReceiveDamage.Subscribe(
      [](const sc::pkg::Damage& damage) { DI_System::ReportAttacker(damage.sender.Get()); });
}

// The first manager enabled keeps Instance and a later one leaves it alone. That is why OnDestroy
// clears it only when it points at this object.
void GameManagerScript::OnEnable() {
  if (!Instance) Instance = this;
  if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->TriggerGameplay(0);
}

void GameManagerScript::OnDestroy() {
  if (playerHealth_) {
    playerHealth_->onDead.Unsubscribe(playerDeadToken_);
    playerHealth_->onReceiveDamage.Unsubscribe(playerHurtToken_);
  }
  if (Instance.Get() == this) Instance = nullptr;
}

// On the first frame rather than on creation: the settings holder and the solo handler have
// then both woken, whatever order the scene lists them in.
void GameManagerScript::Start() {
  mmStatsHolder_ = MMStatsHolder::Instance;
  solo_ = GetWorld().FindFirstOfType<SoloModeHandlerScript>(true);
  // No settings holder means solo.
  int mode = mmStatsHolder_ ? mmStatsHolder_->selectedMode : kSolo;
  if (mode == kFreeForAll) {
    sc::Log::Info("Free For All Mode");
    SetShown(FFAManager, true);
    ShowArena();
  } else if (mode == kTeamDeathmatch) {
    sc::Log::Info("TDM Mode");
    SetShown(TDMManager, true);
    ShowArena();
  } else {
    StartSolo();
  }
  // The level and its kill counter belong to a solo level.
  if (mode != kSolo) {
    if (UIManagerScript* ui = UIManagerScript::Insatnce.Get()) ui->DisableSoloModeOtherUI();
  }
  constexpr std::string_view kCoins = PrefKey("haveCoins").name;
  if (InGameCashCounter) {
    InGameCashCounter->SetText(sc::FormatInt(sc::GetPrefs(GetWorld()).GetInt(kCoins)));
  }
  // Runs after StartSolo has set the target. With no kills yet and a target of 12 it writes "0/12"
  // and reports zero kills to the solo handler.
  if (mode == kSolo) SetEnemyCounter();
}

// The free for all fights in the team deathmatch's arenas.
void GameManagerScript::ShowArena() {
  int env = mmStatsHolder_ ? mmStatsHolder_->selectedEnvID : 0;
  // An ID outside the list shows no arena: with three entries, 0 to 2 are accepted, while 3 and -1
  // are passed over.
  if (env >= 0 && env < static_cast<int>(TDMEnvDataHolde.size())) {
    SetShown(TDMEnvDataHolde[static_cast<std::size_t>(env)], true);
  }
}

void GameManagerScript::StartSolo() {
  sc::Log::Info("Solo Mode");
  // Puts time back to normal speed, in case the scale was left at another value.
  GetWorld().Time().SetTimeScale(1);
  int level = mmStatsHolder_ ? mmStatsHolder_->selectedLevelID : 0;
  // The environment comes from the selected level's own envID here, not from selectedEnvID, which
  // ShowArena uses. Without a level no environment is shown.
  if (_LevelStats* stats = mmStatsHolder_ ? mmStatsHolder_->SelectedLevel() : nullptr) {
    if (stats->envID >= 0 && stats->envID < static_cast<int>(levelPlacementHolder.size())) {
      SetShown(levelPlacementHolder[static_cast<std::size_t>(stats->envID)], true);
    }
  }
  if (solo_) {
    solo_->Object().SetActive(true);
    totalInLevelEnemy_ = solo_->enemiesInSelectedLevel;
  }
  // Levels are numbered from 0 inside and from 1 on screen, so level 0 reads "Level : 1".
  if (levelsCounters) levelsCounters->SetText("Level : " + sc::FormatInt(level + 1));
}

// Run this after each single kill, once totalKilledEnemies has been raised. The target is tested
// for equality, so with a target of 12 a step from 11 straight to 13 would pass it unseen.
void GameManagerScript::SetEnemyCounter() {
  if (mmStatsHolder_ && mmStatsHolder_->selectedMode != kSolo) return;
  if (enemiesCounter) {
    enemiesCounter->SetText(sc::FormatInt(totalKilledEnemies) + "/" +
                            sc::FormatInt(totalInLevelEnemy_));
  }
  // The latch keeps a repeated update at the same total from opening the completion screen again.
  if (totalKilledEnemies == totalInLevelEnemy_ && !levelCompleted_) {
    levelCompleted_ = true;
    if (enemiesCounter) enemiesCounter->SetColor(sc::Color(0, 1, 0, 1));
    if (solo_) solo_->ShowMissionCompleteScreen();
  }
  // Reached on every solo update, the completing one included, so the handler hears of each new
  // total after any completion screen has been requested.
  if (solo_) solo_->EnemyCounted(totalKilledEnemies);
}

void GameManagerScript::AddCashInGame() {
  StartRoutine(CashCountUp(InGameCashCounter, GetWorld().Rng()));
}

// The headshot object doubles as a gate: while it is still active, another headshot is neither
// counted nor heard. Team deathmatch leaves here before the count, while solo and free for all go
// on.
void GameManagerScript::TriggerHeadshot() {
  if (headshot && headshot->ActiveSelf()) return;
  if (mmStatsHolder_ && mmStatsHolder_->selectedMode == kTeamDeathmatch) return;
  CountHeadshotOnEachManager();
  SetShown(headshot, true);
  if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->TriggerHeadShotSFX();
}

void GameManagerScript::TriggerFloatingDamage(sc::SceneObject* gamObj, int id) {
  if (!gamObj) return;
  // The popup parent serves twice, as the place to look for the display and as the group for the
  // new number. If it is unset, DisplayUnder gives null and nothing is shown.
  ShowFloatingDamage(DisplayUnder(parentPopupTransform.Get()), *gamObj, id, GetWorld().Rng(),
                     parentPopupTransform.Get());
}

sc::SceneObject* GameManagerScript::GetEnemyWithID(int enemiyID) const {
  return EnemyAt(Enemies, enemiyID);
}

sc::SceneObject* GameManagerScript::GetRandomEnemy() {
  return RandomEnemy(Enemies, GetWorld().Rng());
}

// The sound is triggered at once, while the screen is given playerDeadScreenDelay to wait.
void GameManagerScript::PlayerDied() {
  if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) {
    sounds->TriggerPlayerDeadSFX();
  }
  if (UIManagerScript* ui = UIManagerScript::Insatnce.Get()) {
    ui->TriggerScreen(UIManagerScript::kPlayerDeadScreen, playerDeadScreenDelay);
  }
}

}  // namespace sc::game
