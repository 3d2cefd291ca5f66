// The mixing half of the window's audio: clips as stereo float samples at the device's
// rate, and one voice per sound the audio model says is audible, matched by its voice id.
// Sync follows the model (start, volume, pitch, loop; a sound it no longer hears stops);
// Mix adds the voices into an output buffer. Not thread-safe: the caller locks the device
// around both.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_service.h"

namespace sc::app {

class AudioMixer {
 public:
  struct Clip {
    std::vector<float> samples;  // interleaved left, right
    size_t Frames() const { return samples.size() / 2; }
  };

  // `rate`: output frames per second.
  explicit AudioMixer(int rate) : rate_(rate) { voices_.reserve(64); }

  void AddClip(const std::string& name, Clip clip) { clips_[name] = std::move(clip); }
  int ClipCount() const { return static_cast<int>(clips_.size()); }
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

  // Once per drawn frame.
  void Sync(const AudioService* audio);
  // Adds `frames` stereo frames into `out`, then clamps to -1..1.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    uint64_t id = 0;
    const Clip* clip = nullptr;
    double position = 0;  // frames
    float volume = 0;
    float pitch = 1;
    bool loop = false;
    bool seen = false;
  };
  Voice* FindVoice(uint64_t id);
  void Follow(const AudibleSound& sound);

  int rate_;
  std::unordered_map<std::string, Clip> clips_;
  std::vector<Voice> voices_;
};

}  // namespace sc::app
