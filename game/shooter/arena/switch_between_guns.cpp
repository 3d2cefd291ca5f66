#include "game/shooter/arena/switch_between_guns.h"

#include "game/common/shown.h"

namespace sc::game {

void SwitchBetweenGuns::Awake() { Instance = this; }

void SwitchBetweenGuns::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void SwitchBetweenGuns::Start() { StartRoutine(FirstSwitch()); }

sc::Routine SwitchBetweenGuns::FirstSwitch() {
  co_await sc::WaitForSeconds(kFirstSwitchDelay);
  SwitchGuns();
}

// The beam set may be shorter than the gattling set in a careless scene: missing entries
// are skipped rather than read past the end.
void SwitchBetweenGuns::SwitchGuns() {
  bool gattling = gunsTypeToChange == GunsTypeToChange::Gattling;
  for (std::size_t j = 0; j < GunsGattling.size(); ++j) {
    SetShown(GunsGattling[j], gattling);
    if (j < GunsContantBeam.size()) SetShown(GunsContantBeam[j], !gattling);
  }
}

void SwitchBetweenGuns::Change(int c) {
  if (c != 0 && c != 1) return;
  gunsTypeToChange = static_cast<GunsTypeToChange>(c);
  SwitchGuns();
}

}  // namespace sc::game
