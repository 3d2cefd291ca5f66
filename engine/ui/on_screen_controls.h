// Which on-screen touch controls are wanted, as scene data.
//
// `OnScreenControls` sits on a body the player drives (a figure on foot, a vehicle): while
// its object is active and the component enabled, the front end shows the controls it
// names. `ModalPanel` sits on a panel that takes the screen (pause, results, an offer,
// settings): while one is active, the touch controls hide, unless the panel says it needs
// them. A scene with neither (a menu) shows no touch controls at all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc {

class OnScreenControls : public Component {
  SC_COMPONENT(OnScreenControls, Component)
 public:
  // The movement stick (the "Horizontal" and "Vertical" axes).
  bool stick = true;
  // The look pad (the "Mouse X" and "Mouse Y" axes, dragged).
  bool lookPad = false;
  // Input button names the body reads, one round button each.
  std::vector<std::string> buttons;

  static void Describe(TypeBuilder<OnScreenControls>& t) {
    SC_FIELD(t, stick);
    SC_FIELD(t, lookPad);
    SC_FIELD(t, buttons);
  }
};

class ModalPanel : public Component {
  SC_COMPONENT(ModalPanel, Component)
 public:
  // The panel is played through the touch controls (they stay while it is up).
  bool keepsOnScreenControls = false;
  // A title bar across the panel's top, this many canvas units high (0: none). The front
  // end draws it behind the panel's children, in the theme's colour.
  float titleBarHeight = 0;
  // The words on the title bar. Empty when the panel's own heading text lies on the bar.
  std::string title;

  static void Describe(TypeBuilder<ModalPanel>& t) {
    SC_FIELD(t, keepsOnScreenControls);
    SC_FIELD(t, titleBarHeight).Range(0, 400);
    SC_FIELD(t, title);
  }
};

// The controls to show now: those of the first active `OnScreenControls` in hierarchy
// order, or none while an active `ModalPanel` covers them. Null when none are wanted.
// Walks the loaded scenes; allocates nothing.
const OnScreenControls* FindWantedControls(const World& world);

}  // namespace sc
