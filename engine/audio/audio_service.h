// The world's audio state: the clip library, the listener's global volume and pause, the
// playing sources, and the per-frame advance of playback (in the frame update, by the real
// frame time). The front end reads what is audible now with ForEachAudible.
//
// Effective volume of a sound = source volume x one-shot scale x listener volume, and 0 when
// the source is muted or no AudioListener is enabled on an active object. While the listener
// is paused nothing advances and nothing is audible; sources keep their state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace sc {

struct AudibleSound {
  const AudioSource* source;
  const std::string* clip;
  uint64_t voiceId;  // new for every start of a sound
  float position;    // seconds into the clip
  float length;      // seconds
  float volume;      // effective, 0..1
  float pitch;
  bool loop;
  bool oneShot;
};

class AudioService : public EngineService {
 public:
  AudioClipLibrary& Clips() { return clips_; }
  const AudioClipLibrary& Clips() const { return clips_; }

  // The listener's master volume, 0..1 (clamped).
  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume) { listenerVolume_ = Volume(volume); }
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // An AudioListener is enabled on an active object.
  bool HasListener() const { return listeners_ > 0; }

  // Visits every sound with an effective volume above 0, source by source in the order
  // they started playing. The visitor must not start or stop sounds.
  template <class F>
  void ForEachAudible(F&& visit) const;
  float EffectiveVolume(const AudioSource& source, float volumeScale) const;

  // Starts recorded across all sources, per clip (see AudioSource::PlayCount).
  int PlayCount(std::string_view clip) const;
  int OneShotCount(std::string_view clip) const;

  void OnFrameUpdate(World& world) override;

  // ---- Used by AudioSource and AudioListener.
  void AddSource(AudioSource& source);
  void RemoveSource(AudioSource& source);
  void AddListener() { ++listeners_; }
  void RemoveListener() { --listeners_; }
  uint64_t NextVoiceId() { return ++voiceIds_; }
  void RecordStart(const std::string& clip, bool oneShot);

 private:
  AudioClipLibrary clips_;
  std::vector<AudioSource*> sources_;
  std::map<std::string, int, std::less<>> playCounts_;
  std::map<std::string, int, std::less<>> oneShotCounts_;
  Volume listenerVolume_ = 1.0f;
  bool paused_ = false;
  int listeners_ = 0;
  uint64_t voiceIds_ = 0;
};

// The world's audio service, or null.
AudioService* GetAudio(World& world);
// Adds the audio service to a world (once; later calls return the existing one). Not
// allowed inside a service callback.
AudioService& InstallAudioService(World& world);

template <class F>
void AudioService::ForEachAudible(F&& visit) const {
  if (paused_ || listeners_ <= 0) return;
  for (const AudioSource* s : sources_) {
    s->ForEachVoice([&](const AudioSource::Voice& v) {
      float volume = EffectiveVolume(*s, v.volumeScale);
      if (volume <= 0) return;
      visit(AudibleSound{s, v.clip, v.id, v.position, v.length, volume, s->pitch,
                         !v.oneShot && s->loop, v.oneShot});
    });
  }
}

}  // namespace sc
