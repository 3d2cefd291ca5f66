#include "game/robot_city/game_over_script.h"

namespace sc::game {

void gameOverScript::OnTriggerEnter(sc::Collider&) {}
void gameOverScript::OnCollisionEnter(const sc::Collision&) {}
void gameOverScript::OnWheelHit() { Fail(); }
void gameOverScript::Fail() {}

}  // namespace sc::game
