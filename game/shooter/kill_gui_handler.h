// KillGuiHandler: the three-line kill feed. A message takes the first hidden line, or line 0
// when all three are up; the gun icon is drawn at random. Lines hide themselves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class KillGuiHandler : public sc::Component {
  SC_COMPONENT(KillGuiHandler, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> killHolder;
  std::vector<sc::Ref<sc::Text>> killBy;
  std::vector<sc::Ref<sc::Text>> killPerson;
  std::vector<sc::Ref<sc::Image>> gunsVectorImage;
  std::vector<std::string> gunsVector;  // sprite names

  void ShowKIllSlide(const std::string& killBy_, const std::string& killPerson_, int gunID);

  static void Describe(sc::TypeBuilder<KillGuiHandler>& t) {
    SC_FIELD(t, killHolder);
    SC_FIELD(t, killBy);
    SC_FIELD(t, killPerson);
    SC_FIELD(t, gunsVectorImage);
    SC_FIELD(t, gunsVector);
  }
};

}  // namespace sc::game
