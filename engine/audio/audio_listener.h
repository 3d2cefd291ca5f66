// The ear of the scene. With no AudioListener enabled on an active object, nothing is
// audible (sources still play and end). The master volume and pause live in the world's
// AudioService (ListenerVolume, SetPaused).
#pragma once

#include "engine/core/core.h"

namespace sc {

class AudioService;

class AudioListener : public Component {
  SC_COMPONENT(AudioListener, Component)
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioService* service_ = nullptr;
};

}  // namespace sc
