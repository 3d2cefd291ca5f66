// SceneLoading: a loader that shows its own object and loads a scene 10 seconds of game time
// later. With splashScreenLoading it starts on `sceneName` as soon as it is enabled;
// otherwise a button calls Load_Scene with the scene to open. The last enabled loader is
// `instance`. It sets the time scale to 1 so that the wait can end.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class SceneLoading : public sc::Component {
  SC_COMPONENT(SceneLoading, sc::Component)

 public:
  inline static sc::Ref<SceneLoading> instance;

  std::string sceneName;
  bool splashScreenLoading = false;
  // Decoration of the screen; this component leaves them as the scene made them.
  sc::Ref<sc::Text> m_Text;
  sc::Ref<sc::Image> LoadingFiller;

  static constexpr double kLoadDelaySeconds = 10;

  void Load_Scene(const std::string& name);

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<SceneLoading>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, sceneName);
    SC_FIELD(t, splashScreenLoading);
    SC_FIELD(t, m_Text);
    SC_FIELD(t, LoadingFiller);
    SC_OP(t, Load_Scene);
  }

 private:
  sc::Routine LoadAfterDelay(std::string scene);
};

}  // namespace sc::game
