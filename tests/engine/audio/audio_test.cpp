/*
 * Drives the audio service through a real World in fixed 1/60 s frames and checks what callers can
 * observe: playing state, counters and the list of audible sounds. SetUp installs the service,
 * registers two clips of known length and adds a listener, and the tests then build speakers
 * through Source(). No sound is heard or compared; time moves only when Frames() steps the world,
 * so an end of playback can be pinned to one exact frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = &InstallAudioService(world);
    audio->Clips().Add("horn", 2.0f);
    audio->Clips().Add("coin", 0.5f);
    ear = world.CreateObject("ear").AddComponent<AudioListener>();
  }
  // Added while hidden so that fields are set before it wakes (no playOnAwake surprise).
  AudioSource& Source(const char* clip, bool loop = false) {
    // Each call makes a separate object, so one test can hold several sources. The reference stays
    // usable because the world, not the caller, owns the component.
    SceneObject& o = world.CreateObject("speaker");
    o.SetActive(false);
    AudioSource* s = o.AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = loop;
    s->playOnAwake = false;
    o.SetActive(true);
    return *s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  std::vector<AudibleSound> Audible() const {
    std::vector<AudibleSound> out;
    audio->ForEachAudible([&](const AudibleSound& s) { out.push_back(s); });
    return out;
  }

  World world;
  AudioService* audio = nullptr;
  AudioListener* ear = nullptr;
};

TEST_F(Audio, VolumeClampsOnEveryWritePath) {
  AudioSource& s = Source("horn");
  const FieldInfo* field = AudioSource::StaticType().FindField("volume");
  struct Row {
    float written, readBack;
  };
  // Both the plain assignment and the reflected setter must clamp to 0..1. The setter still
  // returns true for -1 or 2: out of range is corrected, not refused.
  for (Row row : {Row{-1, 0}, Row{2, 1}, Row{0.4f, 0.4f}}) {
    s.volume = row.written;
    EXPECT_EQ(static_cast<float>(s.volume), row.readBack);
    ASSERT_TRUE(field->set(s, Value(row.written)));
    EXPECT_EQ(field->get(s).ToText(), Value(row.readBack).ToText());
  }
  audio->SetListenerVolume(3);
  EXPECT_EQ(audio->ListenerVolume(), 1);
}

TEST_F(Audio, PlaybackEndsAfterTheClipLengthOverPitchInRealTime) {
  struct Row {
    const char* clip;
    float pitch;
    float timeScale;
    int lastPlayingFrame;  // of 1/60 s frames
  };
  // lastPlayingFrame is length / pitch x 60, minus one. The horn at pitch 2 lasts 2 / 2 = 1 s, so
  // it still plays after 59 frames and has ended after 60.
  const Row rows[] = {
      {"horn", 1, 1, 119},    // 2 s
      {"horn", 2, 1, 59},     // 1 s at double speed
      {"horn", 1, 0, 119},    // the game's time scale does not slow sound
      {"unknown", 1, 1, 59},  // unknown clips last 1 s
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.clip) + " pitch " + std::to_string(row.pitch));
    world.Time().SetTimeScale(row.timeScale);
    AudioSource& s = Source(row.clip);
    s.pitch = row.pitch;
    s.Play();
    Frames(row.lastPlayingFrame);
    EXPECT_TRUE(s.IsPlaying());
    Frames(1);
    EXPECT_FALSE(s.IsPlaying());
  }
}

TEST_F(Audio, LoopsWrapOneShotsCountApartAndHiddenSourcesStop) {
  AudioSource& s = Source("coin", true);
  s.Play();
  s.PlayOneShot("horn", 0.5f);
  s.PlayOneShot("coin");
  Frames(45);  // 0.75 s: the looping coin wrapped, the one-shot coin ended
  EXPECT_TRUE(s.IsPlaying());
  // 0.75 s into a 0.5 s loop leaves 0.25 s. The 2 s horn is the one-shot still running.
  EXPECT_NEAR(s.Time(), 0.25f, 1e-4f);
  EXPECT_EQ(s.OneShotsPlaying(), 1);
  EXPECT_EQ(s.PlayCount("coin"), 1);
  EXPECT_EQ(s.OneShotCount("coin"), 1);
  EXPECT_EQ(s.OneShotCount("horn"), 1);
  // The service's count is 1 although a coin one-shot was played too, so one-shots are not added
  // to it.
  EXPECT_EQ(audio->PlayCount("coin"), 1);

  s.Object().SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.OneShotsPlaying(), 0);
  LogCapture log;
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(s.PlayCount("coin"), 1) << "a refused Play is not recorded";

  s.playOnAwake = true;
  s.Object().SetActive(true);
  EXPECT_TRUE(s.IsPlaying()) << "showing it again plays on awake";
}

TEST_F(Audio, AudibleSoundsFollowVolumesMutePauseAndTheListener) {
  AudioSource& a = Source("horn");
  AudioSource& b = Source("coin");
  a.volume = 0.5f;
  a.Play();
  b.Play();
  b.PlayOneShot("horn", 0.5f);
  audio->SetListenerVolume(0.5f);
  std::vector<AudibleSound> now = Audible();
  ASSERT_EQ(now.size(), 3u);
  // Source volume times listener volume: 0.5 x 0.5. The one-shot in now[2] gets the same 0.25 from
  // its own 0.5 scale.
  EXPECT_FLOAT_EQ(now[0].volume, 0.25f);
  EXPECT_EQ(*now[1].clip, "coin");
  EXPECT_FLOAT_EQ(now[2].volume, 0.25f);
  EXPECT_TRUE(now[2].oneShot);
  uint64_t first = now[0].voiceId;
  a.Play();  // a restart is a new voice
  EXPECT_NE(Audible()[0].voiceId, first);

  // Mute silences the main voice and the one-shot of b together, leaving only a.
  b.mute = true;
  EXPECT_EQ(Audible().size(), 1u);
  audio->SetPaused(true);
  // 200 frames are well past the horn's 120, so it would have ended without the pause.
  Frames(200);
  EXPECT_TRUE(a.IsPlaying()) << "nothing advances while the listener is paused";
  EXPECT_TRUE(Audible().empty());
  audio->SetPaused(false);
  ear->SetEnabled(false);
  EXPECT_TRUE(Audible().empty()) << "no listener, no sound";
}

}  // namespace
}  // namespace sc
