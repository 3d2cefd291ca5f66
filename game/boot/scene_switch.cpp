/*
 * Passes a scene name to the World's scene manager, answering false without one.
 */
#include "game/boot/scene_switch.h"

#include "engine/scene/scene_manager.h"

namespace sc::game {

bool LoadSceneByName(sc::World& world, const std::string& name) {
  sc::SceneManager* scenes = sc::GetSceneManager(world);
  return scenes && scenes->LoadScene(name);
}

}  // namespace sc::game
