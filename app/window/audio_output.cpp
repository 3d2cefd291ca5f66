/*
 * Connects the mixer to an SDL audio device. Open collects the WAV files, opens the device, builds
 * the mixer at the rate the device really got, loads the clips and only then starts playback. From
 * there SDL calls Mix on its own audio thread while the game thread calls Sync, and both use the
 * same mixer. The device lock keeps them apart.
 */
#include "app/window/audio_output.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace sc::app {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

}  // namespace

AudioOutput::~AudioOutput() {
  // Closing the device ends the callbacks before mixer_, which they use, is destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(const std::string& audioDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // A missing directory sets ec and yields no entries, so it ends as the no-files case below.
  for (const auto& entry : fs::directory_iterator(audioDir, ec)) {
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  }
  if (files.empty() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Recorded at once so that the destructor shuts the subsystem down even if no device opens.
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 1024;
  want.callback = &AudioOutput::Mix;
  want.userdata = this;
  // The device may pick another rate; the channels and format stay as asked.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) return false;
  // SDL opens a device paused, so no callback can run before the mixer exists. Clips are resampled
  // to spec_.freq, which must therefore be known first.
  mixer_ = std::make_unique<AudioMixer>(spec_.freq);
  for (const fs::path& f : files) LoadClip(f.string(), f.stem().string());
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// Converts the file to the device's format once, so mixing is a plain sum.
bool AudioOutput::LoadClip(const std::string& path, const std::string& name) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, kChannels,
                        spec_.freq) < 0) {
    SDL_FreeWAV(data);
    return false;
  }
  // SDL converts in place and the data may grow, so the buffer has room for len_mult times the
  // input. For example, 1000 bytes of 16-bit mono become 4000 bytes of float stereo at the same
  // rate.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  AudioMixer::Clip clip;
  clip.samples.resize(bytes / sizeof(float));
  std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
  SDL_LockAudioDevice(device_);
  mixer_->AddClip(name, std::move(clip));
  SDL_UnlockAudioDevice(device_);
  return true;
}

void AudioOutput::Sync(const AudioService* audio) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  mixer_->Sync(audio);
  SDL_UnlockAudioDevice(device_);
}

void AudioOutput::Mix(void* self, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
  // The mixer adds to what is in the buffer, so it must start as silence. SDL already holds the
  // device lock during the callback.
  std::fill(out, out + frames * kChannels, 0.0f);
  static_cast<AudioOutput*>(self)->mixer_->Mix(out, frames);
}

}  // namespace sc::app
