/*
 * Asks the world's scene manager for the active scene's name and loads that scene; without a
 * manager nothing happens.
 */
#include "game/enemies/reload.h"

#include "engine/scene/scene_manager.h"
#include "game/boot/scene_switch.h"

namespace sc::game {

void Reload::ReloadScene() {
  sc::SceneManager* scenes = sc::GetSceneManager(GetWorld());
  if (scenes) LoadSceneByName(GetWorld(), scenes->ActiveSceneName());
}

}  // namespace sc::game
