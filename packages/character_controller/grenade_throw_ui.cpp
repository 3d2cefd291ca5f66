/*
 * Keeps the grenade count and refreshes the label after each change; without a label only the
 * count changes.
 */
#include "packages/character_controller/grenade_throw_ui.h"

namespace sc::pkg {

void GrenadeThrowUI::AddGrenade(int count) {
  if (count <= 0) return;
  // With 97 held and a maximum of 99, adding 5 gives 99.
  grenadeCount = grenadeCount + count > maxGrenades ? maxGrenades : grenadeCount + count;
  Refresh();
}

bool GrenadeThrowUI::ThrowGrenade() {
  if (grenadeCount <= 0) return false;
  --grenadeCount;
  Refresh();
  return true;
}

void GrenadeThrowUI::Refresh() {
  if (countText) countText->SetText(std::to_string(grenadeCount));
}

}  // namespace sc::pkg
