/*
 * Each enable looks the scope camera up by tag again and overwrites scopeCam, so OnDisable
 * switches off the one found last.
 */
#include "game/shooter/sniper_scope_handler.h"

namespace sc::game {

void SniperScopeHandler::OnEnable() {
  if (TPSCamera) TPSCamera->SetEnabled(false);
  sc::SceneObject* tagged = GetWorld().FindWithTag("SniperCam");
  scopeCam = tagged ? tagged->GetComponent<sc::Camera>() : nullptr;
  if (scopeCam) scopeCam->SetEnabled(true);
}

void SniperScopeHandler::OnDisable() {
  if (TPSCamera) TPSCamera->SetEnabled(true);
  if (scopeCam) scopeCam->SetEnabled(false);
}

}  // namespace sc::game
