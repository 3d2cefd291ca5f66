// SniperScopeHandler: the sniper's scope. Shown, it swaps the third-person camera for the
// camera tagged "SniperCam"; hidden, it swaps them back.
#pragma once

#include "engine/core/core.h"
#include "engine/render/camera.h"

namespace sc::game {

class SniperScopeHandler : public sc::Component {
  SC_COMPONENT(SniperScopeHandler, sc::Component)

 public:
  sc::Ref<sc::Camera> TPSCamera;
  sc::Ref<sc::Camera> scopeCam;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<SniperScopeHandler>& t) {
    SC_FIELD(t, TPSCamera);
    SC_FIELD(t, scopeCam);
  }
};

}  // namespace sc::game
