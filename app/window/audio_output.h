// Plays what the audio model says is audible through SDL audio. A clip sounds when
// <content>/audio/<clip>.wav exists (all are read once, at start); other clips stay silent.
// Volumes, pitch, loops, mutes and pauses come from the model each frame (see
// audio_mixer.h). Without WAV files, or without an audio device, nothing opens.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "app/window/audio_mixer.h"

namespace sc::app {

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Reads the WAV files of `audioDir` and opens the device; false (silent) when there are
  // none or no device opens.
  bool Open(const std::string& audioDir);
  bool IsOpen() const { return device_ != 0; }
  // Once per drawn frame.
  void Sync(const AudioService* audio);

 private:
  bool LoadClip(const std::string& path, const std::string& name);
  static void Mix(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  bool subsystem_ = false;
  std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace sc::app
