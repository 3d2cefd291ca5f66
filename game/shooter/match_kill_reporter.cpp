/*
 * Works out who killed whom by remembering, for each fighter, the sender of the latest damage.
 * Awake gives each fighter a Watch with two subscriptions: damage updates lastSender, and death
 * calls Died with the fighter's index. Died then feeds the kill line and, for the player's kills,
 * the match total, the saved total and the points popup.
 */
#include "game/shooter/match_kill_reporter.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/shooter/game_manager_script.h"

namespace sc::game {

void MatchKillReporter::Awake() {
  if (killsText) {
    killsText->SetText("KILLS 0");
    killsText->Object().SetActive(true);
  }
  // The handlers hold one pointer to their watch, small enough to be copied without the heap
  // on every hit; the watches stay put (sized once) and are unsubscribed on destruction.
  watches_.resize(fighters.size());
  // Watch i always stands for fighter i, even when that fighter is missing or has no Health. Such
  // a watch has no subscriptions, and OnDestroy passes over it.
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    Watch& w = watches_[i];
    w.owner = this;
    w.index = i;
    w.health = fighters[i] ? fighters[i]->GetComponent<sc::pkg::Health>() : nullptr;
    if (!w.health) continue;
    Watch* watch = &w;
    w.damageToken = w.health->onReceiveDamage.Subscribe(
        [watch](const sc::pkg::Damage& d) { watch->lastSender = d.sender; });
    w.deadToken =
        w.health->onDead.Subscribe([watch](sc::SceneObject*) { watch->owner->Died(watch->index); });
  }
}

void MatchKillReporter::OnDestroy() {
  for (Watch& w : watches_) {
    if (!w.health) continue;
    w.health->onReceiveDamage.Unsubscribe(w.damageToken);
    w.health->onDead.Unsubscribe(w.deadToken);
  }
}

// The player is recognised by being the same object, not by name, so a bot that shares the name
// keeps its own.
const std::string& MatchKillReporter::NameOf(const sc::SceneObject& who) const {
  return player && &player->Object() == &who ? playerName : who.Name();
}

// Credit rests on the damage event arriving before the death event, because lastSender must
// already hold whoever dealt the final hit.
void MatchKillReporter::Died(std::size_t index) {
  Watch& w = watches_[index];
  sc::SceneObject* killer = w.lastSender.Get();
  // Cleared so that a later death with no new damage isn't credited to the old killer.
  w.lastSender = nullptr;
  // A death with no known sender, or whose sender is gone, leaves no trace in the feed or the
  // totals.
  if (!fighters[index] || !killer) return;
  if (killFeed) killFeed->ShowKIllSlide(NameOf(*killer), NameOf(fighters[index]->Object()), 0);
  // Everything below is for the player's kills alone; kills between bots end at the feed.
  if (!player || killer != &player->Object()) return;
  if (GameManagerScript* manager = GameManagerScript::Instance.Get()) {
    ++manager->totalKilledEnemies;
    if (killsText) killsText->SetText("KILLS " + sc::FormatInt(manager->totalKilledEnemies));
  }
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  constexpr std::string_view kKills = PrefKey("PlayerKills").name;
  // The saved total grows even when there is no match manager, unlike the match count above.
  prefs.SetInt(kKills, prefs.GetInt(kKills) + 1);
  if (!pointsPopup) return;
  if (pointsPopup->Object().ActiveSelf()) {
    pointsPopup->InCreaseDamagepoint();
  } else {
    pointsPopup->Object().SetActive(true);
  }
}

}  // namespace sc::game
