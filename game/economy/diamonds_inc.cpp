/*
 * Pays a touching player's diamonds into Preferences, refreshes the diamond counter if there is
 * one, then hides the pickup, spawns its burst and schedules its removal.
 */
#include "game/economy/diamonds_inc.h"

#include "engine/core/format.h"
#include "game/common/preferences.h"
#include "game/economy/coin_and_diamond_bars.h"

namespace sc::game {

void DiamondsInc::OnTriggerEnter(sc::Collider& other) {
  if (taken_ || !other.Object().CompareTag("Player")) return;
  // Set before the payout and never cleared, so later contacts during the destroy delay pay
  // nothing.
  taken_ = true;
  auto prefs = Preferences::Instance(GetWorld());
  prefs->Diamond(prefs->Diamond() + kDiamonds);
  CoinAndDiamondBars* bars = CoinAndDiamondBars::instance.Get();
  if (bars && bars->diamondText) bars->diamondText->SetText(sc::FormatInt(prefs->Diamond()));
  sc::SceneObject& self = Object();
  self.SetActive(false);
  if (DiamondExplode) {
    const sc::SceneObject* at = self.Parent() ? self.Parent() : &self;
    GetWorld().Instantiate(*DiamondExplode, at->Position(), sc::Quat{});
  }
  GetWorld().Destroy(&self, kDestroyDelay);
}

}  // namespace sc::game
