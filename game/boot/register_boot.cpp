/*
 * Adds the boot types to the registry the caller supplies, one Add call per type; a further boot
 * type needs its own include and its own Add line here.
 */
#include "game/boot/register_boot.h"

#include "engine/core/type_info.h"
#include "game/boot/consent_form.h"
#include "game/boot/fake_loading.h"
#include "game/boot/fake_loading_scene.h"
#include "game/boot/reload.h"
#include "game/boot/scene_loading.h"
#include "game/boot/splash_scene_handler.h"

namespace game {

void RegisterBootTypes(sc::Registry& registry) {
  registry.Add<sc::game::SplashSceneHandler>();
  registry.Add<sc::game::Consent_Form>();
  registry.Add<sc::game::FakeLoading>();
  registry.Add<sc::game::FakeLoadingScene>();
  registry.Add<sc::game::SceneLoading>();
  registry.Add<sc::game::Reload>();
}

}  // namespace game
