#include "game/robot_city/player_distance.h"

namespace sc::game {

void Playerdistance::Start() {}
void Playerdistance::Update() {}
void Playerdistance::FindCar() {}

}  // namespace sc::game
