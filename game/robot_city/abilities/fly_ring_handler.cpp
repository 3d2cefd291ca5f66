/*
 * Entering the trigger and calling OnRingCollection directly share one path, which gives the
 * rewards once.
 */
#include "game/robot_city/abilities/fly_ring_handler.h"

#include "engine/physics/collider.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/robot_city/level_flow.h"

namespace sc::game {

void FlyRingHandler::OnTriggerEnter(sc::Collider& other) {
  if (other.Object().CompareTag("Player")) OnRingCollection();
}

void FlyRingHandler::OnRingCollection() {
  // Guards everything below: several colliders tagged "Player" could each enter the trigger and
  // pay again.
  if (collected_) return;
  collected_ = true;
  if (ringCollectParticle) ringCollectParticle->SetActive(true);
  if (_audioSource && !ringCollectSound.empty()) _audioSource->PlayOneShot(ringCollectSound);
  if (LevelFlow* flow = LevelFlow::Live()) flow->CoinsEarned(kRingCoins);
  AchievementsAndVCHandler& achievements = AchievementsAndVCHandler::Get(GetWorld());
  achievements._20RingsWithJet(achievements._20RingsWithJet() + 1);
  if (ring) ring->SetActive(false);
}

}  // namespace sc::game
