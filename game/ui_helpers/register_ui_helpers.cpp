/*
 * Adds the helpers' component types to the registry it is given.
 */
#include "game/ui_helpers/register_ui_helpers.h"

#include "engine/core/core.h"
#include "game/ui_helpers/enable_disable_objects.h"
#include "game/ui_helpers/enable_next.h"
#include "game/ui_helpers/event_relays.h"
#include "game/ui_helpers/image_blender.h"
#include "game/ui_helpers/image_fill.h"
#include "game/ui_helpers/my_camera_shake.h"
#include "game/ui_helpers/object_switches.h"
#include "game/ui_helpers/timed_hides.h"
#include "game/ui_helpers/ui_tweens.h"

namespace sc::game {

// A new helper component needs its own line here and its header included above, because nothing in
// this function finds types by itself. The curve tween functions have no entry, as they define no
// component. Each type is added once, and the registry is passed in by the caller, so this must be
// called with one that already exists.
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
  registry.Add<EnableObjects>();
  registry.Add<OnEnableandDisable>();
  registry.Add<FilledAnimation>();
  registry.Add<DOMove>();
  registry.Add<EnableDisableObjects>();
  registry.Add<enableNext>();
  registry.Add<ImageFill>();
  registry.Add<ImageBlender>();
  registry.Add<MyCameraShake>();
}

}  // namespace sc::game
