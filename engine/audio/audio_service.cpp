/*
 * Advances the registered sources once per frame and works out how loud a sound is. Sources enter
 * the list when enabled and leave when disabled, each holding its own list index so that removal
 * needs no search. Start counts are kept by clip name, so they outlast the sources.
 */
#include "engine/audio/audio_service.h"

#include <memory>

namespace sc {

float AudioService::EffectiveVolume(const AudioSource& source, float volumeScale) const {
  if (source.mute || listeners_ <= 0) return 0;
  // Clamped after multiplying, since a one-shot scale may exceed 1: 0.5 x 3 x 1 gives 1, while 0.5
  // x 3 x 0.4 gives 0.6.
  return Clamp01(source.volume * volumeScale * listenerVolume_);
}

int AudioService::PlayCount(std::string_view clip) const {
  auto it = playCounts_.find(clip);
  return it == playCounts_.end() ? 0 : it->second;
}

int AudioService::OneShotCount(std::string_view clip) const {
  auto it = oneShotCounts_.find(clip);
  return it == oneShotCounts_.end() ? 0 : it->second;
}

void AudioService::RecordStart(const std::string& clip, bool oneShot) {
  auto& counts = oneShot ? oneShotCounts_ : playCounts_;
  auto it = counts.find(clip);
  if (it == counts.end()) it = counts.emplace(clip, 0).first;
  ++it->second;
}

void AudioService::OnFrameUpdate(World& world) {
  if (paused_) return;
  float dt = world.Time().UnscaledDeltaTime();
  for (AudioSource* s : sources_) s->Advance(dt);
}

void AudioService::AddSource(AudioSource& source) {
  if (source.serviceIndex_ >= 0) return;
  source.serviceIndex_ = static_cast<int>(sources_.size());
  sources_.push_back(&source);
}

// Keeps the start order of the others (the audible list follows it).
void AudioService::RemoveSource(AudioSource& source) {
  int index = source.serviceIndex_;
  if (index < 0) return;
  sources_.erase(sources_.begin() + index);
  // Sources behind the gap moved down one place: erasing index 1 of 4 turns 2 and 3 into 1 and 2.
  // A stale index would make a later removal erase the wrong source.
  for (size_t i = static_cast<size_t>(index); i < sources_.size(); ++i) {
    sources_[i]->serviceIndex_ = static_cast<int>(i);
  }
  source.serviceIndex_ = -1;
}

AudioService* GetAudio(World& world) { return world.GetService<AudioService>(); }

AudioService& InstallAudioService(World& world) {
  if (auto* s = GetAudio(world)) return *s;
  return static_cast<AudioService&>(world.AddService(std::make_unique<AudioService>()));
}

}  // namespace sc
