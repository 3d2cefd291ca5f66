#include "game/gang_city/game_play_missions.h"

#include "engine/core/world.h"

namespace sc::game {

// Set on creation rather than on the first frame: the vehicles' enter zones may report a
// standing player in the very first physics step.
void GamePlayMissions::Awake() { instance = this; }

void GamePlayMissions::Start() { Invoke("FindTraffic", 1); }

void GamePlayMissions::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void GamePlayMissions::FindTraffic() {
  if (sc::SceneObject* holder = GetWorld().Find("TrafficHolder")) Traffic = holder;
}

}  // namespace sc::game
