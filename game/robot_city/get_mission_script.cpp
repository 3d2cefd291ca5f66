#include "game/robot_city/get_mission_script.h"

namespace sc::game {

void GetMissionScript::OnTriggerEnter(sc::Collider&) {}
void GetMissionScript::OnCollisionEnter(const sc::Collision&) {}

}  // namespace sc::game
