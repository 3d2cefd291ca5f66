// The throttled autosave, driven by a hand-fed clock.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace sc::test {
namespace {

using PrefsAutosave = ScratchFolder;

// One frame of the script: optionally change a key, tick, then see whether that tick wrote.
struct Frame {
  double clock;
  int setCoins;  // < 0: no change this frame
  bool writes;
  bool dirtyAfter;
};

TEST_F(PrefsAutosave, WritesOnlyWhenDirtyAndFiveSecondsApart) {
  const Frame frames[] = {
      {0.0, -1, false, false},   // the first tick starts the interval
      {1.0, 10, false, true},    // dirty, but only 1 s in
      {4.99, -1, false, true},   //
      {5.0, -1, true, false},    // 5 s after the first tick
      {6.0, 20, false, true},    // 1 s after the last write
      {9.99, -1, false, true},   //
      {10.0, -1, true, false},   // 5 s after the last write
      {30.0, -1, false, false},  // clean: nothing to write
      {30.5, 30, true, false},   // long since the last write: at once
      {31.0, 30, false, false},  // the same value again is no change
      {40.0, -1, false, false},  //
  };
  // The writer thread in lockstep must keep the same schedule as a write on the caller.
  for (SaveMode mode : {SaveMode::Now, SaveMode::Lockstep}) {
    PreferenceStore store(Path("prefs.json"));
    store.SetSaveMode(mode);
    for (const Frame& f : frames) {
      SCOPED_TRACE(std::to_string(f.clock) + (mode == SaveMode::Now ? "" : " lockstep"));
      std::filesystem::remove(Path("prefs.json"));
      if (f.setCoins >= 0) store.SetInt("TotalCoins", f.setCoins);
      store.Tick(f.clock);
      ASSERT_EQ(std::filesystem::exists(Path("prefs.json")), f.writes);
      EXPECT_EQ(store.IsDirty(), f.dirtyAfter);
      if (f.writes) {
        PreferenceStore loaded(Path("prefs.json"));
        ASSERT_TRUE(loaded.Load());
        EXPECT_EQ(loaded.GetInt("TotalCoins"), store.GetInt("TotalCoins"));
      }
    }
  }
}

// A frame clock summed from 1/60 s steps lands a hair under 5 s on the 300th frame.
TEST_F(PrefsAutosave, SummedFrameClockWritesOnTheFrameItShould) {
  PreferenceStore store(Path("prefs.json"));
  double clock = 0.0;
  store.Tick(clock);
  store.SetInt("TotalCoins", 1);
  int frame = 0;
  while (store.IsDirty() && frame < 1000) {
    clock += 1.0 / 60.0;
    ++frame;
    store.Tick(clock);
  }
  EXPECT_EQ(frame, 300);
}

TEST_F(PrefsAutosave, ExplicitSaveRestartsTheInterval) {
  PreferenceStore store(Path("prefs.json"));
  store.Tick(0.0);
  store.Tick(8.0);
  store.SetInt("TotalCoins", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("TotalCoins", 2);
  store.Tick(12.0);
  EXPECT_TRUE(store.IsDirty()) << "4 s after the explicit save";
  store.Tick(13.0);
  EXPECT_FALSE(store.IsDirty());
}

TEST_F(PrefsAutosave, FailedWriteIsRetriedAfterTheInterval) {
  std::filesystem::create_directory(Path("prefs.json.tmp"));  // makes every write fail
  LogCapture log;
  PreferenceStore store(Path("prefs.json"));
  store.Tick(0.0);
  store.SetInt("TotalCoins", 1);
  for (double clock : {5.0, 6.0, 7.0, 9.9}) store.Tick(clock);
  EXPECT_EQ(log.Lines().size(), 1u) << "one failed attempt, not one per frame";
  EXPECT_TRUE(store.IsDirty());
  std::filesystem::remove(Path("prefs.json.tmp"));
  store.Tick(10.0);
  EXPECT_FALSE(store.IsDirty());
  EXPECT_TRUE(std::filesystem::exists(Path("prefs.json")));
}

}  // namespace
}  // namespace sc::test
