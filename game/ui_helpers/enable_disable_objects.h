// `EnableDisableObjects`: while its panel is up, other objects stay hidden, and after `time`
// seconds the big banner object shows. It also opens the once-per-installation main menu panel.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

class EnableDisableObjects : public sc::Component {
  SC_COMPONENT(EnableDisableObjects, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> EnableDisableGObjects;
  sc::Ref<sc::SceneObject> MainMenuPanel;
  sc::Ref<sc::SceneObject> bigBannerEnablTime;
  float time = 0;

  void OnEnable() override;
  void OnDisable() override;
  void ShowBannerAfterSomeTime();
  // Shows `MainMenuPanel` the first time it is asked after installation, never again.
  void MainMenu();

  static void Describe(sc::TypeBuilder<EnableDisableObjects>& t) {
    SC_FIELD(t, EnableDisableGObjects);
    SC_FIELD(t, MainMenuPanel);
    SC_FIELD(t, bigBannerEnablTime);
    SC_FIELD(t, time);
    SC_OP(t, ShowBannerAfterSomeTime);
    SC_OP(t, MainMenu);
  }
};

}  // namespace sc::game
