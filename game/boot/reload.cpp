#include "game/boot/reload.h"

#include <string>

#include "engine/scene/scene_manager.h"
#include "game/boot/scene_switch.h"

namespace sc::game {

void Reload::ReloadScene() {
  sc::SceneManager* scenes = sc::GetSceneManager(GetWorld());
  if (!scenes) return;
  // A copy: a load outside a frame replaces the active name while it is being read.
  std::string current = scenes->ActiveSceneName();
  LoadSceneByName(GetWorld(), current);
}

}  // namespace sc::game
