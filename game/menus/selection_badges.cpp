/*
 * Refreshes a robot's lock badge and a model's material on enable, reading the unlock preference
 * and the shared PlayerSelection index instead of keeping copies.
 */
#include "game/menus/selection_badges.h"

#include "engine/scene/runtime_services.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/player_selection.h"

namespace sc::game {

void scrollCarSelection::OnEnable() {
  if (!IsPlayerUnlocked(sc::GetPrefs(GetWorld()), index)) UpdateCarStaus(true);
}

void scrollCarSelection::UpdateCarStaus(bool lockedstate) {
  SetShownAll(lockedImages, lockedstate);
}

void StoreRobotHandler::OnEnable() { ChangeMaterial(PlayerSelection::selectedPlayerIndex); }

void StoreRobotHandler::ChangeMaterial(int index) {
  // With two materials, 0 and 1 pass; -1, 2 and an empty list leave the current material.
  if (!body || index < 0 || index >= static_cast<int>(mat.size())) return;
  body->SetMaterial(mat[static_cast<size_t>(index)]);
}

}  // namespace sc::game
