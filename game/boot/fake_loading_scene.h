// FakeLoadingScene: a plainer loading screen that always ends in a scene load. Showing its
// object unpauses the game, empties the bar and brings up the ad service's rectangle banner;
// the bar fills at 0.2 per second of game time (5 s), and once full the banner is hidden and
// `sceneName` is loaded, once for the life of the component.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace sc::game {

class FakeLoadingScene : public sc::Component {
  SC_COMPONENT(FakeLoadingScene, sc::Component)

 public:
  sc::Ref<sc::Image> filBar;
  std::string sceneName;

  float Fill() const { return fill_; }

  void OnEnable() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<FakeLoadingScene>& t) {
    SC_FIELD(t, filBar);
    SC_FIELD(t, sceneName);
  }

 private:
  void SetFill(float fill);

  // The load has been issued. Not cleared when the screen is shown again.
  bool oneTime = false;
  float fill_ = 0;
};

}  // namespace sc::game
