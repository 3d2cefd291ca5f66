// Saving on the writer thread: requests return at once, bursts merge into few replaces, a
// failure keeps every value in memory and is tried again, and nothing handed over is lost.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_writer.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace sc::test {
namespace {

using PrefsWriterTest = ScratchFolder;

int Stored(const std::filesystem::path& file, const char* key) {
  PreferenceStore loaded(file);
  EXPECT_TRUE(loaded.Load());
  return loaded.GetInt(key, -1);
}

TEST_F(PrefsWriterTest, BurstOfRequestsEndsAsFewReplacesWithTheLastState) {
  PrefsWriter writer(Path("prefs.json"));
  std::string bytes;
  uint64_t last = 0;
  constexpr int kRequests = 500;
  for (int n = 1; n <= kRequests; ++n) {
    bytes = "{\"Coins\": {\"type\": \"int\", \"value\": " + std::to_string(n) + "}}\n";
    last = writer.Submit(bytes);
  }
  writer.Wait(last);
  PrefsWriter::Status status = writer.GetStatus();
  EXPECT_EQ(status.submitted, static_cast<uint64_t>(kRequests));
  EXPECT_EQ(status.attempted, last);
  EXPECT_EQ(status.written, last);
  EXPECT_TRUE(status.error.empty());
  // Every replace waits on fsync; requests come in microseconds apart and merge.
  EXPECT_LT(status.replaces, static_cast<uint64_t>(kRequests / 5));
  EXPECT_EQ(Stored(Path("prefs.json"), "Coins"), kRequests);
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsWriterTest, WhatIsWaitingIsWrittenBeforeTheWriterStops) {
  {
    PreferenceStore store(Path("prefs.json"));
    store.SetSaveMode(SaveMode::Background);
    for (int n = 1; n <= 50; ++n) {
      store.SetInt("Coins", n);
      store.RequestSave();
    }
    EXPECT_FALSE(store.IsDirty()) << "handed over";
  }
  EXPECT_EQ(Stored(Path("prefs.json"), "Coins"), 50);
}

TEST_F(PrefsWriterTest, FailureKeepsTheValuesLogsOnTheOwnersThreadAndIsRetried) {
  WriteBytes(Path("prefs.json"), "{\"Coins\": {\"type\": \"int\", \"value\": 1}}\n");
  PreferenceStore store(Path("prefs.json"));
  store.SetSaveMode(SaveMode::Background);
  ASSERT_TRUE(store.Load());
  store.Tick(0.0);
  std::filesystem::create_directory(Path("prefs.json.tmp"));  // every replace fails
  LogCapture log;
  store.SetInt("Coins", 2);
  store.RequestSave();
  EXPECT_FALSE(store.WaitForWrites());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(store.IsDirty()) << "the autosave must try again";
  EXPECT_EQ(store.GetInt("Coins"), 2);
  EXPECT_EQ(Stored(Path("prefs.json"), "Coins"), 1) << "the old file is whole";
  store.Tick(1.0);
  EXPECT_FALSE(store.WaitForWrites()) << "nothing new handed over before the interval";
  EXPECT_EQ(log.Lines().size(), 1u);
  std::filesystem::remove(Path("prefs.json.tmp"));
  store.Tick(5.0);
  EXPECT_TRUE(store.WaitForWrites());
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(Stored(Path("prefs.json"), "Coins"), 2);
}

// In lockstep the request itself waits, so its outcome is logged before it returns: a run's
// output never depends on how fast the disk was.
TEST_F(PrefsWriterTest, LockstepReportsBeforeTheRequestReturns) {
  std::filesystem::create_directory(Path("prefs.json.tmp"));
  PreferenceStore store(Path("prefs.json"));
  store.SetSaveMode(SaveMode::Lockstep);
  LogCapture log;
  store.SetInt("Coins", 3);
  store.RequestSave();
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(store.IsDirty());
  std::filesystem::remove(Path("prefs.json.tmp"));
  store.RequestSave();
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(Stored(Path("prefs.json"), "Coins"), 3);
}

TEST_F(PrefsWriterTest, LoadAndNewFileWaitForWritesOnTheirWay) {
  PreferenceStore store(Path("a.json"));
  store.SetSaveMode(SaveMode::Background);
  store.SetInt("Coins", 4);
  store.RequestSave();
  store.SetFile(Path("b.json"));
  EXPECT_EQ(Stored(Path("a.json"), "Coins"), 4);
  store.SetInt("Coins", 5);
  store.RequestSave();
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetInt("Coins"), 5);
}

}  // namespace
}  // namespace sc::test
