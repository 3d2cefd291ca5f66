// `enableNext`: a relay configured in the scene. On enable and on disable it may set a list
// of objects active or inactive (the same list for both, or one per event), play a sound on
// disable, and hand over to a successor object after a delay in real time.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

namespace sc::game {

class enableNext : public sc::Component {
  SC_COMPONENT(enableNext, sc::Component)

 public:
  bool disableaftersometime = false;
  float timetodisable = 0;
  sc::Ref<sc::SceneObject> objTOEnableAfterSometimeDisable;
  bool isOnEnable = false;
  bool activeordisableOnEnable = false;
  bool isOnDisable = false;
  bool activeordisableOnDisable = false;
  bool isSameObjects = true;
  std::vector<sc::Ref<sc::SceneObject>> genericObjs;
  std::vector<sc::Ref<sc::SceneObject>> objsforOnEnable;
  std::vector<sc::Ref<sc::SceneObject>> objsforOnDisable;
  sc::Ref<sc::AudioSource> SoundAudioSource;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<enableNext>& t);

 private:
  sc::Routine HandOver();
};

}  // namespace sc::game
