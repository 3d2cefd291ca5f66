// The gang city's audio singleton and what plays through it: the switches in Preferences
// decide whether a sound starts, the stored volumes how loud; a second singleton goes away;
// the play scene's music set-up keeps music the player switched off silent.
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"
#include "game/common/preferences.h"
#include "game/menus/gang_play_scene.h"
#include "game/menus/sounds_manager.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class GangAudioTest : public HubWorld {
 protected:
  // The audio service and a listener are in place before any test creates a source.
  GangAudioTest() {
    InstallAudioService(world);
    world.CreateObject("Listener").AddComponent<AudioListener>();
  }
  // The static pointer would otherwise outlive this test's world, and the next manager could take
  // itself for a second one.
  ~GangAudioTest() override { SoundsManager::instance = nullptr; }

  // Sources and clip names are set while the object is still hidden, because activation is when
  // the manager claims the singleton. On a second call the returned manager is the surplus one,
  // already marked for destruction, so it may only be used until the next frame.
  SoundsManager& Sounds() {
    SceneObject& o = Hidden("SoundsManager");
    auto* s = o.AddComponent<SoundsManager>();
    s->musicSource = Source("Music", o);
    s->soundSource = Source("Sound", o);
    s->musicBGmm = "menu";
    s->musicBGgp = {"play_a", "play_b"};
    s->soundBackScene = "back";
    s->soundNextScene = "next";
    o.SetActive(true);
    return *s;
  }
  AudioSource* Source(const std::string& name, SceneObject& parent) {
    auto* a = world.CreateObject(name, &parent).AddComponent<AudioSource>();
    // Keeps the source quiet until SetAudio starts it, so IsPlaying reflects the manager's
    // decision alone.
    a->playOnAwake = false;
    return a;
  }
  // Writes all four preferences on each call, so a test that passes only the switches also resets
  // the volumes to 0.55 and 0.8.
  void Switches(int music, int sound, float musicVolume = 0.55f, float soundVolume = 0.8f) {
    auto prefs = Preferences::Instance(Prefs());
    prefs->Music(music);
    prefs->Sound(sound);
    prefs->MusicVolume(musicVolume);
    prefs->SoundVolume(soundVolume);
  }
};

TEST_F(GangAudioTest, SwitchesDecideWhatStarts) {
  struct Row {
    int music, sound;
    bool menuMusicPlays, playMusicPlays, clickPlays;
  };
  // Any non-zero music switch plays the menu music; the play music and the effects ask for 1.
  const Row rows[] = {
      {1, 1, true, true, true},   {0, 0, false, false, false}, {2, 2, true, false, false},
      {0, 1, false, false, true}, {1, 0, true, true, false},
  };
  SoundsManager& s = Sounds();
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "music " << r.music << ", sound " << r.sound);
    Switches(r.music, r.sound);
    // A sound still playing from the row before would look like one this row had started.
    s.musicSource->Stop();
    s.soundSource->Stop();
    s.SetAudio(Audio_Type::BGmm);
    EXPECT_EQ(s.musicSource->IsPlaying(), r.menuMusicPlays);
    // Menu and play music share one source, so it is stopped again before the second check.
    s.musicSource->Stop();
    s.SetAudio(Audio_Type::BGgp);
    EXPECT_EQ(s.musicSource->IsPlaying(), r.playMusicPlays);
    s.SetAudio(Audio_Type::SoundBackScene);
    EXPECT_EQ(s.soundSource->IsPlaying(), r.clickPlays);
  }
}

TEST_F(GangAudioTest, StoredVolumesAndLoopsAreUsedAndEffectsReplaceEachOther) {
  SoundsManager& s = Sounds();
  Switches(1, 1, 0.55f, 0.8f);
  s.SetAudio(Audio_Type::BGmm);
  EXPECT_EQ(s.musicSource->clip, "menu");
  EXPECT_FLOAT_EQ(s.musicSource->volume, 0.55f);
  EXPECT_TRUE(s.musicSource->loop);
  s.SetAudio(Audio_Type::SoundBackScene);
  // Both effects go through the same source, so the later clip takes the place of the earlier one.
  s.SetAudio(Audio_Type::SoundNextScene);
  EXPECT_EQ(s.soundSource->clip, "next");
  EXPECT_FLOAT_EQ(s.soundSource->volume, 0.8f);
  EXPECT_FALSE(s.soundSource->loop);
  s.SetAudio(Audio_Type::BGgp);
  // Either play clip is accepted, so the test does not depend on which one is picked.
  EXPECT_TRUE(s.musicSource->clip == "play_a" || s.musicSource->clip == "play_b");
}

TEST_F(GangAudioTest, ASecondSingletonDestroysItselfAndTheFirstSurvivesASceneChange) {
  SoundsManager& first = Sounds();
  SoundsManager& second = Sounds();
  EXPECT_EQ(SoundsManager::instance.Get(), &first);
  // Destruction is deferred, so the second manager can still be asked here, and marking either the
  // component or its whole object counts.
  EXPECT_TRUE(second.IsDestroyPending() || second.Object().IsDestroyPending());
  world.UnloadSceneObjects();
  Frames(1);
  EXPECT_EQ(SoundsManager::instance.Get(), &first);
}

TEST_F(GangAudioTest, PlaySceneMusicVolumeKeepsASwitchedOffMusicSilent) {
  struct Row {
    float storedMusic;
    bool betaM;
    float expected;
  };
  // A stored 0.55 ends at 0.65, so the scene sets its own level rather than keeping the stored
  // one. A stored 0 stays 0, and BetaM silences even a stored 0.65.
  const Row rows[] = {{0.55f, false, 0.65f}, {0.0f, false, 0.0f}, {0.65f, true, 0.0f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.storedMusic);
    // Lets this row's manager become the singleton instead of being destroyed as a second one.
    SoundsManager::instance = nullptr;
    SoundsManager& s = Sounds();
    Switches(1, 1, r.storedMusic);
    // Puts the stored volume on the music source first, so the check below sees what the play
    // scene makes of it.
    s.SetAudio(Audio_Type::BGmm);
    SceneObject& o = Hidden("Play");
    auto* e = o.AddComponent<EnableGamePlay>();
    e->mainMenu = true;
    e->BetaM = r.betaM;
    o.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(s.musicSource->volume, r.expected);
    world.Destroy(&s.Object());
    world.Destroy(&o);
    Frames(1);
  }
}

TEST_F(GangAudioTest, PlayMusicStartsHalfASecondIntoThePlayScene) {
  SoundsManager& s = Sounds();
  Switches(1, 1);
  SceneObject& o = Hidden("Play");
  o.AddComponent<EnableGamePlay>();
  o.SetActive(true);
  // The half second has to end after frame 20 and by frame 35, which leaves room for rounding in
  // the frame steps.
  Frames(20);
  EXPECT_FALSE(s.musicSource->IsPlaying());
  Frames(15);
  EXPECT_TRUE(s.musicSource->IsPlaying());
  // The source is shared with the menu music, so playing alone would not prove that the play music
  // started.
  EXPECT_NE(s.musicSource->clip, "menu");
}

}  // namespace
}  // namespace sc::game::testing
