/*
 * Keeps the kill counter, headshots, cash and floating numbers of a gang city mission, using the
 * same shared helpers as the shooter manager. Other code raises totalKilledEnemies and then calls
 * SetEnemyCounter, which compares it with the target set in the scene. Mode decides which calls
 * take effect: the counter runs in solo alone, and headshots are refused in team deathmatch.
 */
#include "game/shooter/game_manager_script_for_gang.h"

#include "engine/core/format.h"
#include "game/common/shown.h"
#include "game/shooter/combat_numbers.h"
#include "game/shooter/headshot_count.h"
#include "game/shooter/match_manager_steps.h"
#include "game/shooter/mm_stats_holder.h"
#include "game/shooter/sound_handler_script.h"

namespace sc::game {

namespace {

constexpr int kSolo = 0;
constexpr int kTeamDeathmatch = 1;

}  // namespace

// Claims Instance only when it is empty, so a second manager doesn't displace the first. OnDestroy
// likewise clears it only if it is its own.
void GameManagerScriptForGang::OnEnable() {
  if (!Instance) Instance = this;
}

void GameManagerScriptForGang::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

int GameManagerScriptForGang::Mode() const {
  return mmStatsHolder ? mmStatsHolder->selectedMode : kSolo;
}

// A mission's kill target reached turns the counter green, once.
void GameManagerScriptForGang::SetEnemyCounter() {
  if (Mode() != kSolo) return;
  if (enemiesCounter) {
    enemiesCounter->SetText(sc::FormatInt(totalKilledEnemies) + "/" +
                            sc::FormatInt(totalInLevelEnemy));
  }
  // Equality is the test, so call this after every kill: with a target of 8, the update at 8
  // completes the mission and one first made at 9 would not. levelCompleted_ stops the colour
  // being set again.
  if (totalKilledEnemies == totalInLevelEnemy && !levelCompleted_) {
    levelCompleted_ = true;
    if (enemiesCounter) enemiesCounter->SetColor(sc::Color(0, 1, 0, 1));
  }
}

void GameManagerScriptForGang::AddCashInGame() {
  StartRoutine(CashCountUp(InGameCashCounter, GetWorld().Rng()));
}

// While the headshot object is still active the call ends before counting, so two quick headshots
// can add one. The count also goes to the shooter manager if there is one.
void GameManagerScriptForGang::TriggerHeadshot() {
  if (headshot && headshot->ActiveSelf()) return;
  if (Mode() == kTeamDeathmatch) return;
  CountHeadshotOnEachManager();
  SetShown(headshot, true);
  if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->TriggerHeadShotSFX();
}

void GameManagerScriptForGang::TriggerFloatingDamage(sc::SceneObject* gamObj, int id) {
  if (!gamObj) return;
  ShowFloatingDamage(DisplayUnder(parentPopupTransform.Get()), *gamObj, id, GetWorld().Rng(),
                     parentPopupTransform.Get());
}

sc::SceneObject* GameManagerScriptForGang::GetEnemyWithID(int enemiyID) const {
  return EnemyAt(Enemies, enemiyID);
}

sc::SceneObject* GameManagerScriptForGang::GetRandomEnemy() {
  return RandomEnemy(Enemies, GetWorld().Rng());
}

}  // namespace sc::game
