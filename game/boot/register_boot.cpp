/*
 * Adds the boot screens' component types to the caller's registry. DataHandler and
 * MainThreadWorker are left to RegisterBootSaveTypes, so a program that needs both sets must call
 * both functions.
 */
#include "game/boot/register_boot.h"

#include "engine/core/type_info.h"
#include "game/boot/consent_form.h"
#include "game/boot/fake_loading.h"
#include "game/boot/fake_loading_scene.h"
#include "game/boot/reload.h"
#include "game/boot/scene_loading.h"
#include "game/boot/splash_scene_handler.h"

namespace sc::game {

void RegisterBootTypes(sc::Registry& registry) {
  registry.Add<SplashSceneHandler>();
  registry.Add<Consent_Form>();
  registry.Add<FakeLoading>();
  registry.Add<FakeLoadingScene>();
  registry.Add<SceneLoading>();
  registry.Add<Reload>();
}

}  // namespace sc::game
