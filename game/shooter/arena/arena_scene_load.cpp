/*
 * Waits one frame, then requests the scene; `world` is held by reference and must outlast that
 * wait.
 */
#include "game/shooter/arena/arena_scene_load.h"

#include "engine/scene/scene_manager.h"

namespace sc::game {

sc::Routine LoadBuildIndexNextFrame(sc::World& world, int buildIndex) {
  co_await sc::NextFrame();
  if (sc::SceneManager* scenes = sc::GetSceneManager(world)) scenes->LoadScene(buildIndex);
}

}  // namespace sc::game
