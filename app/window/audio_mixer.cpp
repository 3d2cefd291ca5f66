#include "app/window/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace sc::app {
namespace {

// The mixer keeps its own position, but jumps to the model's when they drift this far.
constexpr double kResyncSeconds = 0.15;

}  // namespace

AudioMixer::Voice* AudioMixer::FindVoice(uint64_t id) {
  for (Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

void AudioMixer::Follow(const AudibleSound& s) {
  double modelFrames = static_cast<double>(s.position) * rate_;
  Voice* v = FindVoice(s.voiceId);
  if (!v) {
    auto it = clips_.find(*s.clip);
    if (it == clips_.end()) return;  // no WAV for it: silent
    voices_.push_back(Voice{s.voiceId, &it->second, modelFrames});
    v = &voices_.back();
  } else if (!s.loop && std::fabs(v->position - modelFrames) > kResyncSeconds * rate_) {
    v->position = modelFrames;
  }
  v->volume = s.volume;
  v->pitch = std::fabs(s.pitch);
  v->loop = s.loop;
  v->seen = true;
}

void AudioMixer::Sync(const AudioService* audio) {
  for (Voice& v : voices_) v.seen = false;
  if (audio) audio->ForEachAudible([this](const AudibleSound& s) { Follow(s); });
  // Sounds the model no longer hears (stopped, paused, muted, ended) stop here too.
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.seen; }),
      voices_.end());
}

void AudioMixer::Mix(float* out, int frames) {
  for (Voice& v : voices_) {
    const Clip& c = *v.clip;
    auto length = static_cast<double>(c.Frames());
    if (length == 0) continue;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= length) {
        if (!v.loop) break;
        v.position = std::fmod(v.position, length);
      }
      auto at = static_cast<size_t>(v.position) * 2;
      out[i * 2] += c.samples[at] * v.volume;
      out[i * 2 + 1] += c.samples[at + 1] * v.volume;
      v.position += v.pitch;
    }
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace sc::app
