/*
 * Drives the mixer without a sound device: the test changes an audio source, syncs the mixer with
 * the audio service, mixes a few frames into a buffer and compares the samples.
 */
#include "app/window/audio_mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace sc::app {
namespace {

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = &InstallAudioService(world);
    SceneObject& o = world.CreateObject("Speaker");
    o.AddComponent<AudioListener>();
    source = o.AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->Stop();
    AudioMixer::Clip beep;
    // Ten stereo frames, with different values left and right so that mixed-up channels would
    // show.
    for (int i = 0; i < 10; ++i) beep.samples.insert(beep.samples.end(), {0.5f, -0.25f});
    mixer.AddClip("beep", beep);
  }
  // Mixes `frames` frames of silence plus the voices; returns the left channel.
  std::vector<float> Left(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    // Sync comes before Mix so that changes just made to the source are heard in this buffer.
    mixer.Sync(audio);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<size_t>(i) * 2]);
    return left;
  }

  World world;
  AudioService* audio = nullptr;
  AudioSource* source = nullptr;
  AudioMixer mixer{100};
};

TEST_F(AudioMixerTest, FollowsTheModelsVolumeMuteAndStop) {
  source->clip = "beep";
  source->volume = 0.5f;
  source->Play();
  // The clip's 0.5 times the volume of 0.5 gives 0.25.
  EXPECT_EQ(Left(2), (std::vector<float>{0.25f, 0.25f}));
  EXPECT_EQ(mixer.VoiceCount(), 1);
  source->mute = true;
  EXPECT_EQ(Left(2), (std::vector<float>{0, 0})) << "muted: the model hears nothing";
  source->mute = false;
  // This is at most the fifth frame of ten, so the clip cannot have run out.
  EXPECT_EQ(Left(1), (std::vector<float>{0.25f})) << "the same sound again";
  source->Stop();
  EXPECT_EQ(Left(1), (std::vector<float>{0}));
  EXPECT_EQ(mixer.VoiceCount(), 0);
  source->clip = "no such file";
  source->Play();
  EXPECT_EQ(Left(1), (std::vector<float>{0})) << "clips without a WAV are silent";
}

TEST_F(AudioMixerTest, LoopsWrapAndOneShotsEnd) {
  source->clip = "beep";
  source->loop = true;
  source->Play();
  std::vector<float> looped = Left(25);
  // 25 frames need two full passes and half of a third, without a gap between them.
  EXPECT_EQ(std::count(looped.begin(), looped.end(), 0.5f), 25) << "past the clip's 10 frames";
  source->Stop();
  source->loop = false;
  source->pitch = 2;
  source->Play();
  std::vector<float> fast = Left(8);
  // At pitch 2 the ten frames last five, and the other three stay silent.
  EXPECT_EQ(std::count(fast.begin(), fast.end(), 0.5f), 5) << "twice as fast, then done";
}

}  // namespace
}  // namespace sc::app
