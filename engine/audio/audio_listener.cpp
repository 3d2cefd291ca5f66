/*
 * Adds one to the world's listener count while enabled, and takes it back from the same service
 * when disabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_service.h"

namespace sc {

void AudioListener::OnEnable() {
  service_ = GetAudio(GetWorld());
  if (service_) service_->AddListener();
}

void AudioListener::OnDisable() {
  if (service_) service_->RemoveListener();
  service_ = nullptr;
}

}  // namespace sc
