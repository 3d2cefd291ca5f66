// Audio sources: a clip (by name) played, looped, paused and stopped, plus one-shots
// layered over it. Playback advances in real (unscaled) time, as sound does not slow with
// the game: a clip of length L at pitch p ends L / |p| real seconds after Play. Pitch 0 holds
// the position. The AudioService of the world advances it; without one nothing ends.
//
// A source plays only while enabled on an active object: hiding the object or disabling the
// source stops it, and showing it again plays its clip when playOnAwake. Play and
// PlayOneShot on a hidden or disabled source log a warning and play nothing.
//
// IsPlaying is about the main clip only; one-shots are counted apart (OneShotsPlaying).
// PlayCount / OneShotCount record the calls that started a sound, per clip, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/volume.h"
#include "engine/core/core.h"

namespace sc {

class AudioService;

class AudioSource : public Component {
  SC_COMPONENT(AudioSource, Component)
 public:
  std::string clip;
  Volume volume = 1.0f;
  // Playback rate, -3..3 (the sign is ignored).
  float pitch = 1;
  bool loop = false;
  // Keeps playing, but silent.
  bool mute = false;
  bool playOnAwake = true;

  // Starts the clip from the beginning (again, when it is already playing).
  void Play();
  // Stops the clip and every one-shot, and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever plays, at volume x volumeScale (volumeScale >= 0).
  void PlayOneShot(const std::string& oneShotClip) { PlayOneShot(oneShotClip, 1.0f); }
  void PlayOneShot(const std::string& oneShotClip, float volumeScale);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // Position in the main clip, seconds.
  float Time() const { return static_cast<float>(position_); }
  int OneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
  int PlayCount(std::string_view clipName) const;
  int OneShotCount(std::string_view clipName) const;

  // One playing sound of this source (the main clip or a one-shot).
  struct Voice {
    const std::string* clip;
    uint64_t id;  // new for every start, so a front end can tell a restart
    float position;
    float length;
    float volumeScale;
    bool oneShot;
  };
  // Visits the sounds under way (none while paused).
  template <class F>
  void ForEachVoice(F&& visit) const;

  // Moves playback on by `realSeconds`; the AudioService calls it once per frame.
  void Advance(float realSeconds);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<AudioSource>& t) {
    SC_FIELD(t, clip);
    SC_FIELD(t, volume).Range(0, 1);
    SC_FIELD(t, pitch).Range(-3, 3);
    SC_FIELD(t, loop);
    SC_FIELD(t, mute);
    SC_FIELD(t, playOnAwake);
    SC_OP(t, Play);
    SC_OP(t, Stop);
    SC_OP(t, Pause);
    SC_OP(t, UnPause);
    t.Op("PlayOneShot",
         static_cast<void (AudioSource::*)(const std::string&)>(&AudioSource::PlayOneShot));
  }

 private:
  friend class AudioService;
  struct OneShot {
    std::string clip;
    uint64_t id;
    double position;
    float length;
    float volumeScale;
  };
  bool CanStart(const char* what) const;
  float ClipLength(const std::string& name) const;
  uint64_t NextVoiceId();
  void Record(std::map<std::string, int, std::less<>>& counts, const std::string& name,
              bool oneShot);

  AudioService* service_ = nullptr;
  int serviceIndex_ = -1;
  bool playing_ = false;
  bool paused_ = false;
  // The clip as it was when Play started it (`clip` may change meanwhile).
  std::string playingClip_;
  // Seconds, summed in double so that a clip ends on the frame its length says.
  double position_ = 0;
  float length_ = 0;
  uint64_t voiceId_ = 0;
  uint64_t localVoiceIds_ = 0;
  std::vector<OneShot> oneShots_;
  std::map<std::string, int, std::less<>> playCounts_;
  std::map<std::string, int, std::less<>> oneShotCounts_;
};

template <class F>
void AudioSource::ForEachVoice(F&& visit) const {
  if (paused_) return;
  if (playing_) {
    visit(Voice{&playingClip_, voiceId_, static_cast<float>(position_), length_, 1.0f, false});
  }
  for (const OneShot& s : oneShots_) {
    visit(Voice{&s.clip, s.id, static_cast<float>(s.position), s.length, s.volumeScale, true});
  }
}

}  // namespace sc
