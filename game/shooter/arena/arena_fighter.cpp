/*
 * Carries a fighter through death and return, driven by the events of its Health. Damage leaves
 * the sender in lastAttacker_; death then runs Died, which reports the kill, hides the object and
 * arranges the comeback, and Respawn undoes it. The flag down_ joins the two halves: it lets a
 * death count once and tells OnEnable whether being shown means coming back.
 */
#include "game/shooter/arena/arena_fighter.h"

#include "game/shooter/arena/my_game_manager.h"
#include "game/shooter/arena/randomizing_scores.h"
#include "packages/character_controller/shooter_character.h"

namespace sc::game {

void ArenaFighter::Awake() {
  sc::Ref<ArenaFighter> self = this;
  if (auto* shooter = GetComponent<sc::pkg::ShooterCharacter>()) {
    shooter->canDamage = [self](const sc::SceneObject& victim) {
      const ArenaFighter* other = victim.GetComponent<ArenaFighter>();
      // Anything that is not a fighter may be damaged; a fighter only while it is a living foe.
      return !other || (self && other->IsFoeOf(*self) && other->IsAlive());
    };
  }
  health_ = GetComponent<sc::pkg::Health>();
  if (!health_) return;
  damageToken_ = health_->onReceiveDamage.Subscribe([self](const sc::pkg::Damage& damage) {
    if (self) self->lastAttacker_ = damage.sender;
  });
  deadToken_ = health_->onDead.Subscribe([self](sc::SceneObject*) {
    if (self) self->Died();
  });
}

void ArenaFighter::OnDestroy() {
  if (!health_) return;
  health_->onReceiveDamage.Unsubscribe(damageToken_);
  health_->onDead.Unsubscribe(deadToken_);
}

// The player comes back by being shown again; a bot by its own delayed call.
void ArenaFighter::OnEnable() {
  if (down_) Respawn();
}

bool ArenaFighter::IsAlive() const {
  return Object().ActiveInHierarchy() && !down_ && health_ && !health_->IsDead();
}

Vec3 ArenaFighter::Chest() const { return Object().Position() + Vec3(0, chestHeight, 0); }

void ArenaFighter::Died() {
  if (down_) return;
  down_ = true;
  // Must come before lastAttacker_ is cleared, since the killer is read from it.
  ReportKill();
  lastAttacker_ = nullptr;
  Object().SetActive(false);
  if (isPlayer) {
    if (MyGameManager* manager = MyGameManager::Instance.Get()) manager->ActivateFader();
  } else if (respawns) {
    Invoke("Respawn", respawnDelay);
  }
}

void ArenaFighter::ReportKill() {
  MyGameManager* manager = MyGameManager::Instance.Get();
  if (!manager || manager->isGameFinished) return;
  RandomizingScores* scores = RandomizingScores::Instance.Get();
  if (team == ArenaTeam::Blue) {
    manager->UpdateEnemyScore();
    if (scores) scores->SetEnemyScorePref(scores->GetEnemyScorePref() + 1);
    return;
  }
  // Reached for Red and for None alike: any death outside Blue scores for the player's side.
  manager->UpdatePlayerScore();
  if (!scores) return;
  scores->SetPlayerScorePref(scores->GetPlayerScorePref() + 1);
  ArenaFighter* killer = lastAttacker_ ? lastAttacker_->GetComponent<ArenaFighter>() : nullptr;
  if (killer && killer->isPlayer) scores->SetPlayerKillPref(scores->GetPlayerKillPref() + 1);
}

void ArenaFighter::Respawn() {
  if (!down_) return;
  // Cleared before the object is shown, because OnEnable calls Respawn while down_ is set and
  // would run all this a second time.
  down_ = false;
  PlaceAtSpawn();
  if (health_) health_->ResetHealth();
  if (!Object().ActiveSelf()) Object().SetActive(true);
}

void ArenaFighter::PlaceAtSpawn() {
  if (spawnPoints.empty()) return;
  int count = static_cast<int>(spawnPoints.size());
  // Takes the points in turn and skips unset ones. With three points, the second unset and
  // nextSpawn_ at 1, it places the fighter at index 2 and leaves nextSpawn_ at 0. If none is set,
  // the fighter stays where it is.
  for (int tried = 0; tried < count; ++tried) {
    const sc::Ref<sc::SceneObject>& point = spawnPoints[nextSpawn_ % count];
    nextSpawn_ = (nextSpawn_ + 1) % count;
    if (!point) continue;
    Object().SetPositionAndRotation(point->Position(), point->Rotation());
    return;
  }
}

}  // namespace sc::game
