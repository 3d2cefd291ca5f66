#include "game/robot_city/mission_panels.h"

namespace sc::game {

void missionpanelscript::OnEnable() {}
void VictoryScreenHandler::OnEnable() {}
void VictoryScreenHandler::UpdateVictoryPanelStats() {}
void VictoryScreenHandler::OnVictoryPanelNextBtnClick() {}
void CompletePanel::OnEnable() {}
sc::Routine CompletePanel::BringIn() { co_return; }
void LevelCompleteBtnManager::OnEnable() {}
void TriggerPresident::OnTriggerEnter(sc::Collider&) {}
void TriggerToPlayLevel::Start() {}
void TriggerToPlayLevel::OnDestroy() {}
void TriggerToPlayLevel::OnTriggerEnter(sc::Collider&) {}

}  // namespace sc::game
