#include "game/boot/scene_loading.h"

#include "game/boot/scene_switch.h"

namespace sc::game {

void SceneLoading::OnEnable() {
  instance = this;
  if (splashScreenLoading) Load_Scene(sceneName);
  GetWorld().Time().SetTimeScale(1);
}

void SceneLoading::Load_Scene(const std::string& name) {
  GetWorld().Time().SetTimeScale(1);
  Object().SetActive(true);
  StartRoutine(LoadAfterDelay(name));
}

// Takes the name by value: the routine outlives the caller's string.
sc::Routine SceneLoading::LoadAfterDelay(std::string scene) {
  co_await sc::WaitForSeconds(kLoadDelaySeconds);
  LoadSceneByName(GetWorld(), scene);
}

}  // namespace sc::game
