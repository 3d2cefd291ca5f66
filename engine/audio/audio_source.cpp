/*
 * Holds the play state of one main clip and a list of one-shots, each with its own position,
 * length and voice id. Enabling registers the source with the world's audio service, whose frame
 * update then calls Advance to move the positions and drop ended sounds. Disabling stops
 * everything and unregisters. A length is looked up once, at the start, so later library changes
 * do not affect a sound under way.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"

namespace sc {
namespace {

int CountOf(const std::map<std::string, int, std::less<>>& counts, std::string_view name) {
  auto it = counts.find(name);
  return it == counts.end() ? 0 : it->second;
}

// Moves a play position on; false when a non-looping sound has ended.
bool Step(double& position, double length, double seconds, bool looping) {
  position += seconds;
  // The tolerance absorbs rounding in the summed frame times, which could otherwise stop just
  // short of the length and play one frame too many.
  if (position + Clock::kEpsilon < length) return true;
  if (!looping) return false;
  // Keeps the overshoot so that loops stay in time: 0.9 + 0.25 in a 1 s clip continues at 0.15.
  // Length 0 is handled apart because fmod by 0 gives NaN.
  position = length > 0 ? std::fmod(position, length) : 0.0;
  return true;
}

}  // namespace

bool AudioSource::CanStart(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning(std::string(what) + ": can not play a disabled audio source (" + Object().Path() +
               ")");
  return false;
}

float AudioSource::ClipLength(const std::string& name) const {
  return service_ ? service_->Clips().Length(name) : AudioClipLibrary::kUnknownClipLength;
}

uint64_t AudioSource::NextVoiceId() {
  return service_ ? service_->NextVoiceId() : ++localVoiceIds_;
}

void AudioSource::Record(std::map<std::string, int, std::less<>>& counts, const std::string& name,
                         bool oneShot) {
  auto it = counts.find(name);
  if (it == counts.end()) it = counts.emplace(name, 0).first;
  ++it->second;
  if (service_) service_->RecordStart(name, oneShot);
}

void AudioSource::Play() {
  if (!CanStart("AudioSource.Play") || clip.empty()) return;
  playingClip_ = clip;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  length_ = ClipLength(clip);
  voiceId_ = NextVoiceId();
  Record(playCounts_, clip, false);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Takes hold only when something is under way; on an idle source the flag would hold back a
  // later one-shot, as PlayOneShot does not clear it.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (!CanStart("AudioSource.PlayOneShot") || oneShotClip.empty()) return;
  oneShots_.push_back(
      {oneShotClip, NextVoiceId(), 0.0, ClipLength(oneShotClip), std::max(0.0f, volumeScale)});
  Record(oneShotCounts_, oneShotClip, true);
}

int AudioSource::PlayCount(std::string_view clipName) const {
  return CountOf(playCounts_, clipName);
}

int AudioSource::OneShotCount(std::string_view clipName) const {
  return CountOf(oneShotCounts_, clipName);
}

void AudioSource::Advance(float realSeconds) {
  if (paused_) return;
  double seconds = static_cast<double>(realSeconds) * std::fabs(pitch);
  if (playing_ && !Step(position_, length_, seconds, loop)) {
    playing_ = false;
    position_ = 0;
  }
  std::erase_if(oneShots_, [&](OneShot& s) { return !Step(s.position, s.length, seconds, false); });
}

void AudioSource::OnEnable() {
  service_ = GetAudio(GetWorld());
  if (service_) {
    service_->AddSource(*this);
  } else {
    Log::Warning("AudioSource on " + Object().Path() + ": this world has no audio service");
  }
  // Comes after the service lookup, because Play reads the clip length and voice id from the
  // service and records the start there.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (service_) service_->RemoveSource(*this);
  service_ = nullptr;
}

}  // namespace sc
