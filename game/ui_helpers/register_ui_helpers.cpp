#include "game/ui_helpers/register_ui_helpers.h"

#include "engine/core/core.h"
#include "game/ui_helpers/object_switches.h"
#include "game/ui_helpers/timed_hides.h"

namespace sc::game {

void RegisterUiHelpersTypes(sc::Registry& registry) {
  registry.Add<AutoDestroy>();
  registry.Add<DestroyObject>();
  registry.Add<autoEnableFalse>();
  registry.Add<DisablePointer>();
  registry.Add<DisableObject>();
  registry.Add<HideGameObject>();
  registry.Add<AutoDisabler>();
  registry.Add<SelfDiable>();
  registry.Add<MakeFadingImageFalse>();
  registry.Add<DestroyParent>();
  registry.Add<EnableMe>();
  registry.Add<StartGame>();
  registry.Add<ObjectOnOffSc>();
  registry.Add<EnableDisableScript>();
}

}  // namespace sc::game
