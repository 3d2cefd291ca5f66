/*
 * Plays the box's opening as one timed coroutine started in Start, ending with the destruction of
 * its own object.
 */
#include "game/economy/loot_box_handler.h"

namespace sc::game {
namespace {

void Show(const sc::Ref<sc::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LootBoxHandler::Start() { StartRoutine(Open()); }

// Each wait counts from the step before, so changing one shifts all later steps. Unset references
// skip their effect but keep the timing.
sc::Routine LootBoxHandler::Open() {
  co_await sc::WaitForSeconds(0.5f);
  if (lootBoxAnimator) lootBoxAnimator->SetTrigger("OpenBox");
  co_await sc::WaitForSeconds(0.5f);
  Show(coinParticle, true);
  co_await sc::WaitForSeconds(3.0f);
  Show(coinParticle, false);
  if (lootBoxAnimator) lootBoxAnimator->SetTrigger("BoxOut");
  co_await sc::WaitForSeconds(1.5f);
  Show(snowBoxContainer, false);
  Show(confettiParticle, true);
  co_await sc::WaitForSeconds(4.0f);
  GetWorld().Destroy(&Object());
}

}  // namespace sc::game
