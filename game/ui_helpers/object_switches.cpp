/*
 * Small components that change the visibility of other objects, or their own parent, straight from
 * the lifecycle calls, with no state of their own.
 */
#include "game/ui_helpers/object_switches.h"

#include "game/common/shown.h"

namespace sc::game {

void DestroyParent::OnEnable() { Object().SetParent(nullptr, true); }

void EnableMe::Awake() { SetShown(game, true); }

void StartGame::Awake() { SetShown(Game, true); }

void ObjectOnOffSc::OnEnable() {
  // Order matters for an object in both lists: the hide comes last here, so it ends hidden, and
  // OnDisable leaves it shown.
  SetShownAll(ObjectToOn, true);
  SetShownAll(ObjectToOff, false);
}

void ObjectOnOffSc::OnDisable() {
  SetShownAll(ObjectToOn, false);
  SetShownAll(ObjectToOff, true);
}

void EnableDisableScript::OnEnable() {
  SetShownAll(ObjectiveActiveDeactive, true);
  SetShownAll(OnEnableDeactive, false);
}

void EnableDisableScript::OnDisable() {
  SetShownAll(ObjectiveActiveDeactive, false);
  SetShownAll(OnEnableDeactive, true);
}

}  // namespace sc::game
